#pragma once
// The chat windows' settings (per-user file) and the dictionary texts they show.
#include "foundation/settingskeys.h"
#include "foundation/textids.h"

#include <QString>

namespace dalvora::supervision::chat {

inline const QString kSectionChatVyl = QStringLiteral("WIN_CHATVYL");  // Top, Left (twips)
inline const QString kSectionChatSup = QStringLiteral("WIN_CHATSUP");  // Top, Left (twips)
inline const QString kSectionListSup = QStringLiteral("FORM_LIST_SUP"); // Height (twips)
using foundation::keys::kHeight;
using foundation::keys::kLeft;
using foundation::keys::kTop;

// The 20 conversations of each table.
inline constexpr int kSlots = 20;

namespace texts {
inline constexpr int kOk = textids::kOK;
inline constexpr int kCloseText = textids::kClose;
inline constexpr int kSendText = textids::kSend;
inline constexpr int kSupervisorList = textids::kSupervisors;
inline constexpr int kDiscussion = textids::kChatWith;     // the title, before the colleague's label
inline constexpr int kNoSupervisor = textids::kNoSupervisorAvailable;
inline constexpr int kChatClosed = textids::kSupervisorClosedChat;
} // namespace texts

// The captions that are not in the dictionary.
inline const QString kCommentsVyl = QStringLiteral("Votre commentaire");
inline const QString kCommentsSup = QStringLiteral("Votre question");

} // namespace dalvora::supervision::chat
