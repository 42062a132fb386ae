#pragma once
// Opcodes of the CTI frame shared by the program and the client component.
namespace dalvora::common::opcode {

inline constexpr int kTextMessage = 0;   // keyword message of the text style
inline constexpr int kKeepAlive = 4;
inline constexpr int kQueueCallRequest = 632; // a supervisor asks for a call to an ACD group
inline constexpr int kCommandePabx = 9995; // PBX feature commands (common/pbxcommands.h)
inline constexpr int kAcdReady = 506;          // the agent is ready again (ACD_VYL_READY)
inline constexpr int kAcdWaitingCall = 509;    // a call starts waiting in a queue (ACD_VYL_ATTENTE)
inline constexpr int kAcdWaitingCallEnd = 510; // a call stops waiting (ACD_VYL_FINATTENTE)
inline constexpr int kAcdPickup = 629;         // take a waiting call of a queue (ACD_VYL_PICKUP)
inline constexpr int kTextCommand = 9991;      // keyword command (CDE_TEXTE)
inline constexpr int kIdentificationRequest = 9994; // who is this caller (DEMANDE_IDENTIFICATION)
inline constexpr int kCstaCommand = 9998;
inline constexpr int kCstaEvent = 9999;

// The voice mail: the server's mailbox messages, and the client's commands of the binary
// generation. The text generation sends its commands on kVoiceMailText and its other
// requests on kTextRequest.
namespace voicemail {
inline constexpr int kAskSettings = 200;       // OPWS_DemandeConfigBV
inline constexpr int kSettings = 201;          // OPWS_ConfigBV, both ways
inline constexpr int kSettingsWindow = 205;
inline constexpr int kAskSubscribers = 206;    // OPWS_DemandeListeAbonnes
inline constexpr int kSubscribers = 207;
inline constexpr int kHiddenSubscribers = 209;
inline constexpr int kSecretary = 211;
inline constexpr int kSubscriberNumbers = 213;
inline constexpr int kMessageList = 225;
inline constexpr int kNewMessage = 226;
inline constexpr int kDeleteMessage = 227;     // both ways
inline constexpr int kMessageHeard = 228;
inline constexpr int kArchiveMessage = 229;    // both ways
inline constexpr int kMessageReference = 230;
inline constexpr int kStudioCall = 250;        // OPWS_ConnexionMorvane, both ways
inline constexpr int kStudioEnd = 251;         // OPWS_DeConnexionMorvane, both ways
inline constexpr int kStudioExtension = 252;   // OPWS_PosteStudio
inline constexpr int kStudioBusy = 253;
inline constexpr int kStudioNoAnswer = 254;
inline constexpr int kStudioAnswered = 255;
inline constexpr int kPlayMessage = 256;       // OPWS_EcouterMessage
inline constexpr int kStopPlay = 257;
inline constexpr int kPlayEnded = 258;
inline constexpr int kRedirectMessage = 259;
inline constexpr int kRecordFor = 260;
inline constexpr int kReplayRecording = 261;
inline constexpr int kDiscardRecording = 262;
inline constexpr int kSendRecording = 263;
inline constexpr int kRecordAgain = 264;
inline constexpr int kStopRecording = 265;
inline constexpr int kListsEnabled = 266;
inline constexpr int kPlayGreeting = 270;
inline constexpr int kStopGreeting = 271;
inline constexpr int kGreetingPlayEnded = 272;
inline constexpr int kRecordGreeting = 273;
inline constexpr int kStopGreetingRecord = 274;
inline constexpr int kChooseGreeting = 276;
inline constexpr int kTextRequest = 9991;      // CDE_TEXTE
inline constexpr int kVoiceMailText = 9997;    // CDE_MESSAGERIE
} // namespace voicemail

} // namespace dalvora::common::opcode
