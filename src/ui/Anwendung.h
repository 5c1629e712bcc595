#pragma once
// The start-up `Main`: from the single-instance test to the ready main window.

namespace rudo {

// Runs the program; returns the process's exit code.
int Main(int argc, char** argv);

} // namespace rudo
