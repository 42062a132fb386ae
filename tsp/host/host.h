#pragma once
// The host of the telephony provider, for a system without a telephony service. No other folder
// of the program includes from here.
