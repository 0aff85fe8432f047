#pragma once

// How a test of the Windows side says why it skipped: each reason begins with one of these
// tags, so that a CI run can tell what its machine lacks from a test that did not run for a
// reason it should not have (tools/check-skips).
namespace probe::skip {

// The desktop refused the foreground to the test: a runner's session may.
constexpr const char* Foreground = "[foreground] ";
// The test needs another program registered as PowerPoint.Application.
constexpr const char* OtherPowerPoint = "[other PowerPoint] ";
// The test would change the user's settings, and this machine is not one to change.
constexpr const char* ThrowawayMachine = "[throwaway machine] ";
// Under Wine run as root, the file system lets every write through.
constexpr const char* WineAsRoot = "[Wine as root] ";

}  // namespace probe::skip
