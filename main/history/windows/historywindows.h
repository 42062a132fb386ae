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

    void ouvrirAnnuaire() override;
    void nouvelleFicheAnnuaire(const QString& numero) override;
    void ouvrirHistorique() override;
    void ouvrirFiltrage() override;
    void avertirHistoriqueVolumineux() override;
    // The purge dialog, not modal (from the notice).
    void ouvrirPurge();

    // The windows while they are open, else nullptr.
    FormAnnuaireVYL* annuaire() const;
    FormFiltrage* filtrage() const;
    FormHistorique* historique() const;
    FormDelHistorique* purge() const;
    FormInfoHisto* notice() const;

    // Closes every window (log-off, end of the program).
    void fermerTout();

private:
    template <typename W>
    static void show(W* window);

    Logic m_logic;
    const foundation::Texts& m_texts;
    foundation::UserQuestions& m_questions;
    std::function<std::optional<QRect>()> m_dialPad;
    QPointer<FormAnnuaireVYL> m_annuaire;
    QPointer<FormFiltrage> m_filtrage;
    QPointer<FormHistorique> m_historique;
    QPointer<FormDelHistorique> m_purge;
    QPointer<FormInfoHisto> m_notice;
};

} // namespace dalvora::history
