#pragma once
// The program's waits, each by its name: every nested loop, box, pause and call to another
// process that a handler waits in names its place here, and the table of disturbances has its
// rows under each name. A wait that no agent, server or application can reach says why.
#include "platform/clock.h"

namespace dalvora::waits {

using platform::WaitSite;

// appinterface
// A bus application's registration: the 1,000 ms pause that runs no event.
inline constexpr WaitSite kBusApplicationRegistration{"BusApplicationRegistration"};
// A socket application's registration: the same pause.
inline constexpr WaitSite kSocketApplicationRegistration{"SocketApplicationRegistration"};
// A socket application's registration: the pause between its log-on event and its agent state.
inline constexpr WaitSite kSocketRegistrationLevelPause{"SocketRegistrationLevelPause"};
// An application's level command: the pause between the log-on event and the agent state.
inline constexpr WaitSite kApplicationLevelPause{"ApplicationLevelPause"};
// An application's log-in command: the pause after the log-off it begins with.
inline constexpr WaitSite kApplicationLogInPause{"ApplicationLogInPause"};
// An application's initialise command: the pause after its log-off.
inline constexpr WaitSite kApplicationInitialisePause{"ApplicationInitialisePause"};
// The kit's input box, which an application opens.
inline constexpr WaitSite kKitInputBox{"KitInputBox"};

// history
// The box that the SQLite driver is missing, at the agent database's set-up.
inline constexpr WaitSite kSqliteDriverMissing{"SqliteDriverMissing"};
// The call history's question before it deletes the selected calls.
inline constexpr WaitSite kHistoryDeleteQuestion{"HistoryDeleteQuestion"};
// The purge dialog's box: invalid number of days.
inline constexpr WaitSite kPurgeInvalidDays{"PurgeInvalidDays"};
// The purge dialog's box: the history could not be deleted.
inline constexpr WaitSite kPurgeFailed{"PurgeFailed"};
// The history grid's box: a cell edit could not be written.
inline constexpr WaitSite kHistoryWriteRefused{"HistoryWriteRefused"};
// The purge dialog, opened from the call history.
inline constexpr WaitSite kHistoryPurgeDialog{"HistoryPurgeDialog"};

// cti
// The pause before the set rings back for a voice-mail play.
inline constexpr WaitSite kVoiceMailCallBackPause{"VoiceMailCallBackPause"};
// The automatic answer's pause, which runs no event.
inline constexpr WaitSite kAutoAnswerPause{"AutoAnswerPause"};

// supervision
// The supervisor's board's box: select a held call first.
inline constexpr WaitSite kBoardSelectHeldCall{"BoardSelectHeldCall"};
// The chat's box: all conversations are open.
inline constexpr WaitSite kChatNoMoreWindow{"ChatNoMoreWindow"};
// The board's colour dialog.
inline constexpr WaitSite kBoardColourDialog{"BoardColourDialog"};
// A drag from the drag list onto the board.
inline constexpr WaitSite kDragListDrag{"DragListDrag"};
// A drag of a board's cell.
inline constexpr WaitSite kBoardCellDrag{"BoardCellDrag"};

// app
// The identification window that the server's request opens.
inline constexpr WaitSite kIdentificationWindow{"IdentificationWindow"};

// agent
// The connection icon's click while not connected: the menu's change shown.
inline constexpr WaitSite kConnectIconPause{"ConnectIconPause"};
// The quit's pauses for the log-off to leave.
inline constexpr WaitSite kQuitPause{"QuitPause"};
// The pauses after the end-of-session report is sent.
inline constexpr WaitSite kReportPause{"ReportPause"};
// The pause forwarding's wait after the pause is asked.
inline constexpr WaitSite kPauseForwardWait{"PauseForwardWait"};
// The close of the agent's link: the pending events run.
inline constexpr WaitSite kCloseSocketPause{"CloseSocketPause"};
// The box that the connection to the CTI server failed.
inline constexpr WaitSite kConnectionFailed{"ConnectionFailed"};
// The same box with the network's error number.
inline constexpr WaitSite kConnectionNetworkError{"ConnectionNetworkError"};
// The connection's wait for the server's answer.
inline constexpr WaitSite kServerAnswerWait{"ServerAnswerWait"};
// The box that the program starts in demonstration mode.
inline constexpr WaitSite kDemonstrationNotice{"DemonstrationNotice"};
// The log-off's pause after the absence forwarding.
inline constexpr WaitSite kAbsenceForwardPause{"AbsenceForwardPause"};
// The log-off notice's OK: the pending events run.
inline constexpr WaitSite kLogOffNoticePause{"LogOffNoticePause"};
// The pause reasons' choice: the pending events run.
inline constexpr WaitSite kPauseReasonPause{"PauseReasonPause"};
// A state icon's request: the pending events run before the state is read.
inline constexpr WaitSite kStateRequestPause{"StateRequestPause"};
// The wrap-up icon's request: the pending events run.
inline constexpr WaitSite kWrapUpRequestPause{"WrapUpRequestPause"};
// The wrap-up icon's end: the pending events run.
inline constexpr WaitSite kWrapUpEndPause{"WrapUpEndPause"};
// The ready icon's request: the pending events run.
inline constexpr WaitSite kReadyIconPause{"ReadyIconPause"};
// The tray menu's break: the pending events run.
inline constexpr WaitSite kTrayBreakPause{"TrayBreakPause"};
// The box that do-not-disturb is on, from the tray menu's ready.
inline constexpr WaitSite kDoNotDisturbNotice{"DoNotDisturbNotice"};
// The tray menu's ready: the pending events run.
inline constexpr WaitSite kTrayReadyPause{"TrayReadyPause"};
// The notification area's menu.
inline constexpr WaitSite kTrayMenu{"TrayMenu"};

// calls
// The hold's pause after the listened line is stopped.
inline constexpr WaitSite kHoldStopListening{"HoldStopListening"};
// The redirection's box: voice mail not available.
inline constexpr WaitSite kRedirectionVoiceMailUnavailable{"RedirectionVoiceMailUnavailable"};
// The redirection's box: no voice-mail number.
inline constexpr WaitSite kRedirectionNoVoiceMailNumber{"RedirectionNoVoiceMailNumber"};
// The dial's pause after the listened line is stopped.
inline constexpr WaitSite kDialStopListening{"DialStopListening"};
// The dial's pause after the held call is retrieved.
inline constexpr WaitSite kRetrieveBeforeConsult{"RetrieveBeforeConsult"};

// features
// The forwarding destination's box: voice mail not available.
inline constexpr WaitSite kDestinationVoiceMailUnavailable{"DestinationVoiceMailUnavailable"};
// The forwarding destination's box: no voice-mail number.
inline constexpr WaitSite kDestinationNoVoiceMailNumber{"DestinationNoVoiceMailNumber"};
// The forwarding destination's box: the destination must be a number.
inline constexpr WaitSite kDestinationNotANumber{"DestinationNotANumber"};
// The redirect window's box: the destination must be a number.
inline constexpr WaitSite kRedirectNotANumber{"RedirectNotANumber"};

// session
// The ready state's wait for the pause forwarding's cancel.
inline constexpr WaitSite kReadyForwardCancel{"ReadyForwardCancel"};
// The ready state: the pending events run.
inline constexpr WaitSite kReadyStatePause{"ReadyStatePause"};
// The box of the server's refusal of the log-in.
inline constexpr WaitSite kConnectionRefused{"ConnectionRefused"};
// The question whether to take over a session already in use.
inline constexpr WaitSite kTakeOverQuestion{"TakeOverQuestion"};
// The server's information box at the log-in.
inline constexpr WaitSite kLoginInformation{"LoginInformation"};
// The log-in's pause after the connection, for the server to announce itself.
inline constexpr WaitSite kLoginPause{"LoginPause"};

// integrations
// A call to the asset manager on the bus, awaiting its answer.
inline constexpr WaitSite kAssetBusCall{"AssetBusCall"};
// The CRM's data conversation opened, awaiting the partner.
inline constexpr WaitSite kCrmDataLinkOpen{"CrmDataLinkOpen"};
// The CRM link's set-up, awaiting the partner.
inline constexpr WaitSite kCrmLinkSetUp{"CrmLinkSetUp"};
// A request to the CRM, awaiting its answer.
inline constexpr WaitSite kCrmRequest{"CrmRequest"};
// A command to the CRM, awaiting its answer.
inline constexpr WaitSite kCrmExecute{"CrmExecute"};
// The CRM's file opened, awaiting its answer.
inline constexpr WaitSite kCrmOpenRequest{"CrmOpenRequest"};
// The CRM menu's request, awaiting its answer.
inline constexpr WaitSite kCrmMenuRequest{"CrmMenuRequest"};
// The CRM menu's conversation opened, awaiting the partner.
inline constexpr WaitSite kCrmMenuLinkOpen{"CrmMenuLinkOpen"};
// A command to the service desk, awaiting its answer.
inline constexpr WaitSite kServiceCenterExecute{"ServiceCenterExecute"};
// A command to the asset manager, awaiting its answer.
inline constexpr WaitSite kAssetManagerExecute{"AssetManagerExecute"};

// link
// The link window's unload: the pause for the last frames to leave.
inline constexpr WaitSite kLinkUnloadPause{"LinkUnloadPause"};
// The keep-alive watch's close of a silent link.
inline constexpr WaitSite kWatchClosePause{"WatchClosePause"};
// The question whether to reconnect a silent link.
inline constexpr WaitSite kReconnectQuestion{"ReconnectQuestion"};

// foundation
// The about box's box: system information unavailable.
inline constexpr WaitSite kSystemInformationUnavailable{"SystemInformationUnavailable"};
// The configuration dialog's error box.
inline constexpr WaitSite kConfigurationError{"ConfigurationError"};
// The configuration dialog's question whether to reconnect to the new server.
inline constexpr WaitSite kConfigurationQuestion{"ConfigurationQuestion"};
// The configuration dialog's pause between log-off and log-in.
inline constexpr WaitSite kConfigurationReconnection{"ConfigurationReconnection"};
// The configuration dialog's save: the pending events run.
inline constexpr WaitSite kConfigurationSavePause{"ConfigurationSavePause"};
// The configuration dialog's box: no sound output.
inline constexpr WaitSite kNoSoundOutput{"NoSoundOutput"};
// The configuration dialog's box: voice mail not available.
inline constexpr WaitSite kConfigurationVoiceMailUnavailable{"ConfigurationVoiceMailUnavailable"};
// The installation's error box.
inline constexpr WaitSite kInstallationFailed{"InstallationFailed"};
// The start's box: the log file could not be opened.
inline constexpr WaitSite kLogFileError{"LogFileError"};
// The identification window's box: enter the mailbox.
inline constexpr WaitSite kEnterMailbox{"EnterMailbox"};
// The identification window's box: enter the line name.
inline constexpr WaitSite kEnterLineName{"EnterLineName"};
// The identification window's quit: the pause before the end.
inline constexpr WaitSite kIdentificationQuitPause{"IdentificationQuitPause"};
// The voice-mail watch's result: the pending events run.
inline constexpr WaitSite kVoiceMailWatchPause{"VoiceMailWatchPause"};
// The configuration dialog's sound file dialog.
inline constexpr WaitSite kWavFileDialog{"WavFileDialog"};
// The installation dialog.
inline constexpr WaitSite kInstallationDialog{"InstallationDialog"};

// voicemail
// The mailbox window's close: the pending events run.
inline constexpr WaitSite kMailboxClosePause{"MailboxClosePause"};
// The mailbox window's box of the server's refusal.
inline constexpr WaitSite kMailboxRefusal{"MailboxRefusal"};
// The mailbox window's question before it deletes a message.
inline constexpr WaitSite kMailboxDeleteQuestion{"MailboxDeleteQuestion"};
// The mailbox window's box: voice mail not available.
inline constexpr WaitSite kMailboxVoiceMailUnavailable{"MailboxVoiceMailUnavailable"};
// The mailbox window's call back: the pending events run.
inline constexpr WaitSite kMailboxCallBackPause{"MailboxCallBackPause"};
// The mailbox chooser's wait for the subscriber list.
inline constexpr WaitSite kSubscriberListWait{"SubscriberListWait"};
// The mailbox chooser's box: the subscriber list did not arrive.
inline constexpr WaitSite kSubscriberListMissing{"SubscriberListMissing"};
// The mailbox chooser's box: select a subscriber.
inline constexpr WaitSite kSelectSubscriber{"SelectSubscriber"};
// The voice mail's box: the telephone is forwarded.
inline constexpr WaitSite kForwardedWarning{"ForwardedWarning"};
// The voice mail's box: the telephone is on do-not-disturb.
inline constexpr WaitSite kDoNotDisturbWarning{"DoNotDisturbWarning"};
// The greetings' box: blocked by a forwarding.
inline constexpr WaitSite kGreetingsBlocked{"GreetingsBlocked"};
// The greetings' box: the station is not set.
inline constexpr WaitSite kGreetingsStationNotSet{"GreetingsStationNotSet"};
// The greetings' OK: the pending events run.
inline constexpr WaitSite kGreetingsOkPause{"GreetingsOkPause"};
// The mailbox settings' box: invalid time in a window.
inline constexpr WaitSite kInvalidTimeInWindow{"InvalidTimeInWindow"};
// The mailbox settings' box: invalid window.
inline constexpr WaitSite kInvalidWindow{"InvalidWindow"};
// The mailbox settings' help box.
inline constexpr WaitSite kCallHelp{"CallHelp"};
// The mailbox settings' box: the current code is wrong.
inline constexpr WaitSite kCurrentCodeWrong{"CurrentCodeWrong"};
// The mailbox settings' box: the confirmation does not match.
inline constexpr WaitSite kConfirmationMismatch{"ConfirmationMismatch"};
// The mailbox settings' box: the code has at most five digits.
inline constexpr WaitSite kCodeTooLong{"CodeTooLong"};
// The play's request: the pending events run.
inline constexpr WaitSite kPlayRequestPause{"PlayRequestPause"};
// The play window's opening: the pending events run.
inline constexpr WaitSite kPlayWindowPause{"PlayWindowPause"};
// The message window's box: voice mail not available.
inline constexpr WaitSite kMessageWindowUnavailable{"MessageWindowUnavailable"};
// The message window's box: the station is not set.
inline constexpr WaitSite kMessageWindowStationNotSet{"MessageWindowStationNotSet"};
// The message window's box: the extension is not set.
inline constexpr WaitSite kExtensionNotSet{"ExtensionNotSet"};
// The studio's answer: the pending events run.
inline constexpr WaitSite kStudioAnsweredPause{"StudioAnsweredPause"};
// The studio's cancel: the pending events run.
inline constexpr WaitSite kStudioCancelPause{"StudioCancelPause"};
// The recording's stop: the pending events run.
inline constexpr WaitSite kRecordingStopPause{"RecordingStopPause"};
// The question whether to discard the recorded message.
inline constexpr WaitSite kDiscardQuestion{"DiscardQuestion"};
// The greeting recording's stop: the pending events run.
inline constexpr WaitSite kGreetingStopPause{"GreetingStopPause"};
// The greeting recording's close: the pending events run.
inline constexpr WaitSite kGreetingRecordingClosePause{"GreetingRecordingClosePause"};
// The mailbox chooser dialog.
inline constexpr WaitSite kMailboxChooserDialog{"MailboxChooserDialog"};

} // namespace dalvora::waits
