#include "historywindows.h"

#include "formannuairevyl.h"
#include "formdelhistorique.h"
#include "formfiltrage.h"
#include "formhistorique.h"

#include <QLineEdit>

namespace dalvora::history {

HistoryWindows::HistoryWindows(Logic logic, const foundation::Texts& texts, foundation::UserQuestions& questions,
                               QObject* parent)
    : QObject(parent), m_logic(logic), m_texts(texts), m_questions(questions)
{
}

HistoryWindows::~HistoryWindows()
{
    // The windows go before the logic they show, not at a later deferred deletion.
    fermerTout();
    delete m_annuaire.data();
    delete m_filtrage.data();
    delete m_historique.data();
    delete m_purge.data();
    delete m_notice.data();
}

FormAnnuaireVYL* HistoryWindows::annuaire() const { return m_annuaire; }
FormFiltrage* HistoryWindows::filtrage() const { return m_filtrage; }
FormHistorique* HistoryWindows::historique() const { return m_historique; }
FormDelHistorique* HistoryWindows::purge() const { return m_purge; }
FormInfoHisto* HistoryWindows::notice() const { return m_notice; }

template <typename W>
void HistoryWindows::show(W* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void HistoryWindows::ouvrirAnnuaire()
{
    if (!m_annuaire) {
        m_annuaire = new FormAnnuaireVYL(m_logic.directory, m_texts, m_questions);
        m_annuaire->setAttribute(Qt::WA_DeleteOnClose);
    }
    show(m_annuaire.data());
}

void HistoryWindows::nouvelleFicheAnnuaire(const QString& numero)
{
    ouvrirAnnuaire();
    m_annuaire->CdeToolBar_Ajouter_Click();
    m_annuaire->TxtTel1()->setText(numero);
}

void HistoryWindows::ouvrirFiltrage()
{
    if (!m_filtrage) {
        m_filtrage = new FormFiltrage(m_logic.filter, m_texts, m_questions);
        m_filtrage->setAttribute(Qt::WA_DeleteOnClose);
    }
    show(m_filtrage.data());
}

void HistoryWindows::ouvrirHistorique()
{
    if (!m_historique) {
        const auto purge = [this](QWidget& parent) {
            FormDelHistorique dialog(m_logic.purge, m_texts, m_questions, &parent);
            dialog.exec();
        };
        m_historique = new FormHistorique(m_logic.history, m_texts, *this, purge, m_dialPad);
        m_historique->setAttribute(Qt::WA_DeleteOnClose);
    }
    show(m_historique.data());
}

void HistoryWindows::ouvrirPurge()
{
    if (!m_purge) {
        m_purge = new FormDelHistorique(m_logic.purge, m_texts, m_questions);
        connect(m_purge, &QDialog::finished, m_purge, &QObject::deleteLater);
    }
    show(m_purge.data());
}

void HistoryWindows::avertirHistoriqueVolumineux()
{
    if (!m_notice) {
        m_notice = new FormInfoHisto(m_texts);
        connect(m_notice, &QDialog::finished, m_notice, &QObject::deleteLater);
        connect(m_notice, &FormInfoHisto::continuer, this, &HistoryWindows::ouvrirPurge);
    }
    show(m_notice.data());
}

void HistoryWindows::fermerTout()
{
    if (m_notice)
        m_notice->fermer();
    for (QWidget* w : std::initializer_list<QWidget*>{m_annuaire, m_filtrage, m_historique, m_purge})
        if (w)
            w->close();
}

} // namespace dalvora::history
