#pragma once
// The sample client kitdemo, a business application built on the component's control. No other
// folder of the program includes from here.
