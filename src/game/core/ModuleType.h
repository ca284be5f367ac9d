#pragma once

namespace duskline {

/// Features that open by a rule (GameHelper::CheckModuleOpen).
enum class ModuleType { Talent = 0, CommentGuide = 1 };

}  // namespace duskline
