#pragma once

namespace duskline {

/// The operator of a data-driven comparison (quests, conditions, intervention rules): value OP target.
enum class CompareType { Equal = 0, EGreater = 1, ELesser = 2, Greater = 3, Lesser = 4, NotEqual = 5 };

}  // namespace duskline
