#pragma once
// The receivers of the server's messages that belong to other subsystems. The binary
// dispatcher routes each opcode to one of them; the payload is theirs to consume field by
// field (ExtraireChamp). A receiver left null has its opcodes dropped without effect; the
// program gives every one.
#include <QString>

namespace dalvora::session {

// One group of opcodes, told apart by the opcode.
class BinaryMessageHandler {
public:
    virtual ~BinaryMessageHandler() = default;
    virtual void reception(int Opcode, QString& StrData) = 0;
};

// DécoderActionCTI: one CSTA event payload (opcode 9999), handed over untouched.
class CstaEventDecoder {
public:
    virtual ~CstaEventDecoder() = default;
    virtual void DecoderActionCTI(QString& data) = 0;
};

// DecoderEtatLigne: one line-status payload (opcode 9996), handed over untouched.
class LineStatusDecoder {
public:
    virtual ~LineStatusDecoder() = default;
    virtual void DecoderEtatLigne(QString& data) = 0;
};

// MessageForVYL: a keyword message of the text style (opcode 0).
class TextMessageDispatcher {
public:
    virtual ~TextMessageDispatcher() = default;
    virtual void MessageForVYL(QString& StrData) = 0;
};

// The handlers of the other subsystems, by the group of opcodes each serves.
struct DispatchHandlers {
    BinaryMessageHandler* callIdentification = nullptr; // 10, 11
    BinaryMessageHandler* mailbox = nullptr;            // 201, 205, 207, 209, 211, 213
    BinaryMessageHandler* voiceMessages = nullptr;      // 225 to 230
    BinaryMessageHandler* voiceMailCall = nullptr;      // 250, 251, 253 to 255, 258, 266, 272
    BinaryMessageHandler* simulatedLines = nullptr;     // 279
    BinaryMessageHandler* acdSession = nullptr;         // 500, 501, 507, 508, 520, 521
    BinaryMessageHandler* agentStates = nullptr;        // 502 to 506, 511 to 513, 523 to 525, 543 to 548
    BinaryMessageHandler* waitingCalls = nullptr;       // 509, 510
    BinaryMessageHandler* cards = nullptr;              // 515 to 519, 522, 526 to 531
    BinaryMessageHandler* qualification = nullptr;      // 514, 532, 533, 535 to 537
    BinaryMessageHandler* acdGroups = nullptr;          // 538 to 541
    CstaEventDecoder* csta = nullptr;                   // 9999
    LineStatusDecoder* lineStatus = nullptr;            // 9996
};

} // namespace dalvora::session
