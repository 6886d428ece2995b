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

} // namespace startup
