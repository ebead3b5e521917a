#pragma once

namespace velk {

/// A software driver brings a whole compiler with it, which takes more memory than the game and is idle but for the
/// moments in which a shader is new. This hands its pages back to the system, which fetches them again on demand.
void ReleaseCompilerMemory();

} // namespace velk
