/*
 * Provides two dialogs around clearing the call history. The first turns its radio buttons into a
 * HistoryPurge choice, runs the purge and closes according to the result; its messages and its own
 * ending both pass through the same WindowWaits object, so a dialog ended during a message is
 * noticed. The second is a notice that can be left through its button or by shutDown, while the
 * close box and Escape have no effect.
 */
#include "formdelhistorique.h"
#include "foundation/waits.h"

#include "history/historypurge.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "foundation/windows/windowwaits.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dalvora::history {

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

FormDelHistorique::FormDelHistorique(const HistoryPurge& purge, const foundation::Texts& texts,
                                     foundation::UserQuestions& questions, QWidget* parent)
    : QDialog(parent), m_purge(purge), m_texts(texts), m_questions(questions), m_waits(new foundation::WindowWaits(*this))
{
    setObjectName(QStringLiteral("FormDelHistorique"));
    setWindowTitle(texts.ReadString(textids::kHistoryPurge));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(texts.ReadString(textids::kPurgeDelete), this);
    frame->setObjectName(QStringLiteral("Frame"));
    auto* grid = new QGridLayout(frame);
    m_today = new QRadioButton(texts.ReadString(textids::kCallsBeforeToday), frame);
    m_today->setObjectName(QStringLiteral("OptionToday"));
    // The three radio buttons share one parent, so Qt keeps exactly one of them checked from here
    // on.
    m_today->setChecked(true);
    m_days = new QRadioButton(texts.ReadString(textids::kCallsOlderThan), frame);
    m_days->setObjectName(QStringLiteral("OptionDelJour"));
    // The field takes free text; purgeRows judges it when OK is clicked.
    m_dayCount = new QLineEdit(QStringLiteral("8"), frame);
    m_dayCount->setObjectName(QStringLiteral("TxtNbJours"));
    m_dayCount->setMaximumWidth(48);
    auto* days = new QLabel(texts.ReadString(textids::kDays), frame);
    days->setObjectName(QStringLiteral("LabJour"));
    m_all = new QRadioButton(texts.ReadString(textids::kEveryCall), frame);
    m_all->setObjectName(QStringLiteral("OptionTous"));
    grid->addWidget(m_today, 0, 0, 1, 3);
    grid->addWidget(m_days, 1, 0);
    grid->addWidget(m_dayCount, 1, 1);
    grid->addWidget(days, 1, 2);
    grid->addWidget(m_all, 2, 0, 1, 3);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    QPushButton* ok = button(this, "CdeOk", texts.ReadString(textids::kOK));
    QPushButton* cancel = button(this, "CdeAnnuler", texts.ReadString(textids::kCancel));
    buttons->addWidget(ok);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &FormDelHistorique::CdeOk_Click);
    // reject ends in the overridden done, as accept does, so cancelling also passes through the
    // waits.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FormDelHistorique::CdeOk_Click()
{
    using Choice = HistoryPurge::Choice;
    // Today is what remains when neither of the other two is checked.
    const Choice choice = m_all->isChecked() ? Choice::All : m_days->isChecked() ? Choice::SinceDays : Choice::Today;
    // The date is taken at the click, so a dialog left open past midnight uses the new day. The
    // day count is handed over with every choice.
    switch (m_purge.purgeRows(choice, m_dayCount->text(), QDate::currentDate())) {
    case HistoryPurge::Resultat::DatabaseUnavailable:
        return;
    case HistoryPurge::Resultat::InvalidDays:
        // False means the dialog was unloaded while the message stood, so its field must not be
        // touched any more.
        if (tell(waits::kPurgeInvalidDays, QStringLiteral("Nombre de jours invalide : ") + m_dayCount->text()))
            m_dayCount->setFocus();
        return;
    case HistoryPurge::Resultat::DeletionFailed:
        // Once the message is read, a failed deletion closes the dialog just as a successful one
        // does, unless the dialog has already been ended meanwhile.
        if (!tell(waits::kPurgeFailed, QStringLiteral("Suppression de l'historique impossible")))
            return;
        break;
    case HistoryPurge::Resultat::Done:
        break;
    }
    accept();
}

bool FormDelHistorique::tell(const platform::WaitSite& site, const QString& text)
{
    return m_waits->wait([&] { m_questions.errorMessage(site, text, windowTitle()); });
}

// The result is captured by value because unload may run the ending after this call has returned,
// when OK was still waiting on its message. The qualified call avoids entering this override
// again.
void FormDelHistorique::done(int result)
{
    m_waits->unload([this, result] { QDialog::done(result); });
}

FormInfoHisto::FormInfoHisto(const foundation::Texts& texts, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormInfoHisto"));
    setWindowTitle(texts.ReadString(textids::kCallHistory));
    auto* layout = new QVBoxLayout(this);
    auto* info = new QLabel(texts.ReadString(textids::kCallHistoryHasGrownLarge), this);
    info->setObjectName(QStringLiteral("LabelInfo"));
    info->setWordWrap(true);
    layout->addWidget(info);
    QPushButton* go = button(this, "CdeContinuer", texts.ReadString(textids::kContinue));
    layout->addWidget(go, 0, Qt::AlignRight);
    // proceed comes first, so directly connected receivers run while the notice is still open.
    connect(go, &QPushButton::clicked, this, [this] {
        Q_EMIT proceed();
        shutDown();
    });
    resize(420, 90);
}

// The flag is raised before done, so that a close event from then on is accepted; it is never
// lowered again. done is called directly because reject is overridden to do nothing.
void FormInfoHisto::shutDown()
{
    m_closing = true;
    QDialog::done(QDialog::Accepted);
}

// Handles the event without the base class, and refuses it until shutDown has raised the flag.
void FormInfoHisto::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace dalvora::history
