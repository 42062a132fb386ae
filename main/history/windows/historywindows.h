#pragma once
// The windows over the agent database, each created when it is first asked for and
// destroyed when it closes: the directory, the filtering rules, the history with its
// purge dialog, and the oversized-history notice.
#include "history/agentdbwindows.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>

namespace dalvora::foundation {
class Texts;
class UserQuestions;
} // namespace dalvora::foundation

namespace dalvora::history {

class DirectoryBook;
class FilterRules;
class FormAnnuaireVYL;
class FormDelHistorique;
class FormFiltrage;
class FormHistorique;
class FormInfoHisto;
class HistoryList;
class HistoryPurge;

class HistoryWindows final : public QObject, public AgentDbWindows {
    Q_OBJECT
public:
    struct Logic {
        DirectoryBook& directory;
        FilterRules& filter;
        HistoryList& history;
        const HistoryPurge& purge;
    };
    HistoryWindows(Logic logic, const foundation::Texts& texts, foundation::UserQuestions& questions,
                   QObject* parent = nullptr);
    ~HistoryWindows() override;

    // The dial pad's place in twips while it is shown; the history opens above it.
    void setDialPadPlace(std::function<std::optional<QRect>()> place) { m_dialPad = std::move(place); }

    void openDirectory() override;
    void newDirectoryCard(const QString& numberValue) override;
    void openHistory() override;
    void openFiltering() override;
    void warnLargeHistory() override;
    // The purge dialog, not modal (from the notice).
    void openPurge();

    // The windows while they are open, else nullptr.
    FormAnnuaireVYL* busDirectory() const;
    FormFiltrage* filteringWindow() const;
    FormHistorique* history() const;
    FormDelHistorique* purge() const;
    FormInfoHisto* notice() const;

    // Closes every window (log-off, end of the program).
    void closeAll();

private:
    template <typename W>
    static void show(W* window);

    Logic m_logic;
    const foundation::Texts& m_texts;
    foundation::UserQuestions& m_questions;
    std::function<std::optional<QRect>()> m_dialPad;
    QPointer<FormAnnuaireVYL> m_directoryWindow;
    QPointer<FormFiltrage> m_filteringWindow;
    QPointer<FormHistorique> m_historyWindow;
    QPointer<FormDelHistorique> m_purge;
    QPointer<FormInfoHisto> m_notice;
};

} // namespace dalvora::history
