#pragma once

// The program's start-up, step by step.
namespace startup {

// Runs the program: early start-up, the platform's initialisation with the
// late start-up step, then the event loop. Returns the exit status.
int Main(int argc, char **argv);

void EarlyStartup();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void LateStartup();
void MakeDefaultView();

// Deletes what start-up made, once the event loop has ended and while the
// Qt application still exists: the application object, the windows still
// open, the menu bar and the About picture.
void TearDown();

} // namespace startup
