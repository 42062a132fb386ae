/*
 * Fixed lookups behind the board's display: an agent state or queue value becomes colours and a
 * rule for the cell's note, and a size choice becomes usable numbers. They keep no state and touch
 * no cell; the caller applies the result. An input outside a table gets a default, except in
 * queueLook, which returns nothing.
 */
#include "supervision/cellstates.h"

#include "platform/numbers.h"

namespace dalvora::supervision {

AgentLook agentLook(qint32 state)
{
    using N = AgentLook::Note;
    switch (state) {
    case 0:
    case 1: return {colour::kGrey, colour::kButtonText, N::Cleared, 0, category::kDisconnect};
    case 5: return {colour::kGreen, colour::kButtonText, N::Cleared, 0, category::kFree};
    case 9: return {colour::kCyan, colour::kButtonText, N::Detail, 0, category::kNotWorkReady};
    case 10: return {colour::kBlue, colour::kWhite, N::Cleared, 0, category::kNotReady};
    // States 28 to 30 repeat the three colours of 25 to 27 with texts of their own and add the
    // detail: 29 is orange like 26, but with text 7832.
    case 25: return {colour::kLightOrange, colour::kBlack, N::Text, 7828, category::kBusy};
    case 26: return {colour::kOrange, colour::kBlack, N::Text, 7829, category::kBusy};
    case 27: return {colour::kDarkOrange, colour::kWhite, N::Text, 7830, category::kBusy};
    case 28: return {colour::kLightOrange, colour::kBlack, N::TextAndDetail, 7831, category::kBusy};
    case 29: return {colour::kOrange, colour::kBlack, N::TextAndDetail, 7832, category::kBusy};
    case 30: return {colour::kDarkOrange, colour::kWhite, N::TextAndDetail, 7833, category::kBusy};
    default: return {colour::kPurple, colour::kWhite, N::Cleared, 0, category::kBusy};
    }
}

std::optional<QueueLook> queueLook(const QString& value)
{
    const std::optional<double> n = platform::toDouble(value);
    if (!n)
        return std::nullopt;
    if (*n == 2.0)
        return QueueLook{colour::kGreen, colour::kButtonText, false};
    if (*n == 1.0)
        return QueueLook{colour::kRed, colour::kWhite, false};
    if (*n == 0.0)
        return QueueLook{colour::kGrey, colour::kButtonText, true};
    return std::nullopt;
}

RowSize rowSize(qint64 choice)
{
    switch (choice) {
    case 6: return {6, 6};
    case 7: return {7, 6};
    case 8: return {8, 7};
    case 10: return {10, 8};
    case 11: return {11, 8};
    case 12: return {12, 9};
    default: return {9, 8};
    }
}

int columnChoice(const QString& text)
{
    const std::optional<qint32> k = platform::toInt32(text);
    // A number out of range falls back like a text that is no number: "9" gives 4, which
    // columnWidth turns into 16.
    return k && *k >= 1 && *k <= 8 ? *k : 4;
}

} // namespace dalvora::supervision
