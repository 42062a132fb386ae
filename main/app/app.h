#pragma once
// The wiring of the whole program, one unit per subsystem (a library the end-to-end tests also
// run), and the executable. No other folder of the program includes from here.
