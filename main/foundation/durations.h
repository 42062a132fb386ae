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
    int linkCloseFlush = 1000;      // longest wait at a close for the queued frames to reach the server
    int recentCallAge = 4000;       // a call stamped less than this long ago is the recent one
    int agentQuitPause = 2000;      // pause of the agent window's closing, after the quit event
    int pauseForwardWait = 1000;    // wait after forwarding the set for a meeting pause
    int voiceMailSetUpWait = 5000;  // the server sets up the voice-mail call to the agent's set
    int voiceMailPickUpWait = 35000; // the agent picks up the set for the voice-mail call
    int quitPause = 2000;           // plain wait at the program's close, after the link is closed
    int redirectionSecond = 1000;   // one second of a filtering rule's delay (Tempo)
    int agentDbBusyWait = 1000;     // longest wait for a lock on the agent database
    int statusBarSecond = 1000;     // one second of the status bar's counters and wrap-up countdown
    int statusBarBlink = 500;       // half-period of a requested pause's blinking border
    int timeConfigDelay = 100;      // the configuration window opens after the tray popup closed
    int logOffTimer = 50;           // log-off ends in its own timer tick (TimerDeconnect)
    int quitTimer = 50;             // quit ends in its own timer tick (TimerQuit)
    int awayForwardPause = 1000;    // the away forwarding leaves before the link closes
    int stopListeningWait = 1000;   // after stopping a silent monitoring, before the consultation or hold
    int retrieveBeforeConsult = 50; // after the retrieve that precedes a consultation (PBX type 104)
    int colleagueStateRequest = 1000; // the colleague board asks for the states this long after its last row
    int dragHoldDelay = 100;        // a press held this long on a list of the board starts its drag
    int callFailureTimeout = 25000; // call-failure watch when TimeOutCall reads 0
    int autoAnswerWindow = 5000;    // a park or pick-up request answers the next alerting call this long
    int callDurationTick = 1000;    // the communication window's call durations
    int resizeFeedback = 3000;      // the communication window's grey border fades after the last near move
    int voiceMailCallBackWait = 1000; // the voice-mail server's call is answered, before the message plays
    int recordingAnnounceAge = 3000;  // a recording announced less than this long ago belongs to the alerting call
    int trfComSipAge = 4000;          // a pending trf_comsip is used by a transfer at most this long after it came
    int connectDelay = 3000;        // the connect command waits this long after its last arming (TimerConnect)
    int readyForwardWait = 1000;    // the ready message waits after cancelling the pause forwarding
    int autoAnswerPause = 50;       // the auto-answer waits this long before answering the call
    int ringBeep = 100;             // each of the two tones of the ring when no wave file plays
    int appRegistrationPause = 1000; // an application's registration waits before taking a slot
    int appLevelEventsPause = 2000;  // between the two answer events of an application's level
    int appInitializeLogOff = 1000;  // an application's initialise command, after logging the agent off
    int appLoginLogOff = 2000;       // an application's log-in command, after logging the agent off
    int appPushTimeout = 10000;      // longest wait for an application to take one event
    int ddeTimeout = 10000;          // longest wait for a DDE partner to answer one initiate, request, execute or poke
    int assetCallTimeout = 10000;    // longest wait for the asset-management application to answer one call
    int queueSecond = 1000;         // the waiting times of the queue displays move on
    int wallboardReveal = 3000;     // the wallboard frame's revealed edges fade after the last slow hover
    int wallboardRevealQuick = 1000; // the same after a quick hover along the top edge
    int subscriberListWait = 20000; // the mailbox choice and a mail client's recording wait this long for a requested subscriber list
    int webServiceRetry = 10000;     // between two connection attempts to the web-services gateway
    int identificationAutoStart = 10; // the identification window validates itself after the start flag
    int identificationQuitPause = 2000; // closing the identification window: after the socket closed, before the end
    int logOffNoticeBlink = 1000;    // the automatic log-off notice's picture shows or hides
    int voiceMailPickUpWaitText = 10000; // the pick-up wait of the voice-mail call under the text style
    int voiceMailDialogPoll = 500;   // a dialog of the voice-mail call looks whether the call is still open
    int voiceMailDeferred = 100;     // the message menu's actions and the greeting request start after this
    int messageBlink = 1000;         // the message icon swaps its two pictures
    int configReconnectWait = 1000;  // the configuration dialog's reconnection, between log-off and log-in
    int cardCountdownTick = 1000;    // one second of a call-back card's presentation countdown
    int softphoneConnectTimeout = 2000; // longest wait for the softphone's control connection
    int softphoneCommandTimeout = 2000; // longest wait for the softphone to answer one question
    int mailClientWait = 10000;      // a mail client's call or studio request waits for the link, then for the agent's availability
    int mailClientPoll = 50;         // those waits, and the wait for a subscriber list, look again this often
};

} // namespace dalvora::foundation
