#pragma once
// Every wait and period of the program, in milliseconds, in one place so tests can shorten
// them. Each subsystem adds the ones it uses.
namespace dalvora::foundation {

struct Durations {
    int loginPause = 2000;          // pause after connecting, for a text-style server to announce itself
    int keepAlivePeriod = 20000;    // keep-alive frame
    int keepAliveWatch = 30000;     // answer watch of the keep-alive
    int closePause = 2000;          // pause before asking whether to reconnect
    int reconnectFirst = 2000;      // first delay between reconnection attempts
    int reconnectMax = 30000;       // longest delay between reconnection attempts
    int handOffPoll = 2000;         // poll of the dial hand-off file
    int unloadPause = 1000;         // the connection window's unload lets the socket close
    int recentCallAge = 4000;       // a call stamped less than this long ago is the recent one
    int agentQuitPause = 2000;      // pause of the agent window's closing, after the quit event
    int pauseForwardWait = 1000;    // wait after forwarding the set for a meeting pause
    int voiceMailSetUpWait = 5000;  // the server sets up the voice-mail call to the agent's set
    int voiceMailPickUpWait = 35000; // the agent picks up the set for the voice-mail call
    int quitPause = 2000;           // plain wait at the program's close, after the link is closed
    int redirectionSecond = 1000;   // one second of a filtering rule's delay (Tempo)
    int agentDbBusyWait = 1000;     // longest wait for a lock on the agent database
    int kitTracePoll = 500;         // the kit window's trace lists look for new log lines
};

} // namespace dalvora::foundation
