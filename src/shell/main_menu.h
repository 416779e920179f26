// The program's start-up and its outermost loop.
#pragma once

// Start-up (settings, scratch file) and the main menu; returns only by ProgramExit.
[[noreturn]] void RunProgram();
[[noreturn]] void MainMenu();
void AboutScreen();
