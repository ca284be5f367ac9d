#pragma once
// The player profile, as process-wide fields kept in the preference store.

namespace duskline::UserData {

/// The player level: raised by one per cleared sub-level.
inline int AdditionalLevel = 0;

}  // namespace duskline::UserData
