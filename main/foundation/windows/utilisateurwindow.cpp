/*
 * Draws the identification dialog and keeps it in step with the logic object behind it. What the
 * agent types goes to the logic's setters, and the logic's changed signal comes back through
 * refresh(), which rewrites the widgets from the logic's values. OK and Return run the logic's
 * check inside a WindowWaits wait, so an unload that arrives during the check ends the dialog only
 * once the check has returned. The dialog ends as Accepted when the logic asks to be hidden and as
 * Rejected when it is unloaded.
 */
#include "foundation/windows/utilisateurwindow.h"

#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"
#include "foundation/windows/windowwaits.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace dalvora::foundation {

namespace {

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    // Left to itself, a label guesses whether its text is markup: a name with tags in it would be
    // rendered instead of shown.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void setIfDifferent(QLineEdit& edit, const QString& text)
{
    // setText() moves the cursor to the end and drops the undo history. Without this test, a
    // refresh() that follows a keystroke in the middle of a word would throw the cursor out of
    // place.
    if (edit.text() != text)
        edit.setText(text);
}

} // namespace

UtilisateurWindow::UtilisateurWindow(Utilisateur& logic, const Texts& texts, QWidget* parent)
    : QDialog(parent), m_logic(logic), m_waits(new WindowWaits(*this))
{
    setWindowTitle(texts.ReadString(textids::kIdentification));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_nameUser = new QLineEdit;
    m_nameUserIdentifie = caption(QString());
    m_nameBv = new QLineEdit;
    m_motPasse = new QLineEdit;
    m_motPasse->setEchoMode(QLineEdit::Password);
    m_numtelAgent = new QLineEdit;
    m_numtelAgent->setMaxLength(Utilisateur::kMaxNumtelAgent);
    m_txtLineName = new QLineEdit;
    m_labLineName = caption(texts.ReadString(textids::kLineName));
    m_cdeOk = new QPushButton(texts.ReadString(textids::kOK));
    // Enter validates only from the mailbox, code and extension boxes.
    m_cdeOk->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(caption(texts.ReadString(textids::kIdentityName)), 0, 0);
    grid->addWidget(m_nameUser, 0, 1);
    grid->addWidget(m_nameUserIdentifie, 1, 1);
    grid->addWidget(caption(texts.ReadString(textids::kIdentification)), 2, 0);
    grid->addWidget(m_nameBv, 2, 1);
    grid->addWidget(caption(texts.ReadString(textids::kCode)), 3, 0);
    grid->addWidget(m_motPasse, 3, 1);
    grid->addWidget(caption(texts.ReadString(textids::kIdentityExtension)), 4, 0);
    grid->addWidget(m_numtelAgent, 4, 1);
    grid->addWidget(m_labLineName, 5, 0);
    grid->addWidget(m_txtLineName, 5, 1);
    grid->addWidget(m_cdeOk, 6, 1, Qt::AlignRight);
    setTabOrder(m_nameUser, m_nameBv);
    setTabOrder(m_nameBv, m_motPasse);
    setTabOrder(m_motPasse, m_numtelAgent);
    setTabOrder(m_numtelAgent, m_txtLineName);
    setTabOrder(m_txtLineName, m_cdeOk);

    // textEdited fires for the agent's typing but not for setText(), so the values refresh()
    // writes do not go back to the setters and start a loop.
    connect(m_nameUser, &QLineEdit::textEdited, &m_logic, &Utilisateur::setNameUser);
    connect(m_nameBv, &QLineEdit::textEdited, &m_logic, &Utilisateur::setNameBv);
    connect(m_motPasse, &QLineEdit::textEdited, &m_logic, &Utilisateur::setMotPasse);
    connect(m_numtelAgent, &QLineEdit::textEdited, &m_logic, &Utilisateur::setNumtelAgent);
    connect(m_txtLineName, &QLineEdit::textEdited, &m_logic, &Utilisateur::setTxtLineName);
    for (QLineEdit* edit : {m_nameBv, m_motPasse, m_numtelAgent})
        connect(edit, &QLineEdit::returnPressed, this, &UtilisateurWindow::validate);
    connect(m_cdeOk, &QPushButton::clicked, this, &UtilisateurWindow::validate);
    connect(&m_logic, &Utilisateur::changed, this, &UtilisateurWindow::refresh);
    // A refusal can ask for the focus after the window was unloaded during its box; the request is
    // then dropped.
    connect(&m_logic, &Utilisateur::focusRequested, this, [this](Utilisateur::Field which) {
        if (QLineEdit* edit = field(which); edit && !m_waits->unloaded())
            edit->setFocus();
    });
    connect(&m_logic, &Utilisateur::hideRequested, this, [this] { done(QDialog::Accepted); });
    // The first fill comes before the sizing because it decides whether the line name row is
    // visible, and so how high the window is.
    refresh();
    adjustSize();
    // A quarter wider than the layout asks: a hint of 320 gives 400. Raising the minimum also
    // widens the window, so the centring below uses the final width.
    setMinimumWidth(sizeHint().width() * 5 / 4);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QLineEdit* UtilisateurWindow::field(Utilisateur::Field which)
{
    switch (which) {
    case Utilisateur::Field::NameUser: return m_nameUser;
    case Utilisateur::Field::NameBv: return m_nameBv;
    case Utilisateur::Field::MotPasse: return m_motPasse;
    case Utilisateur::Field::NumtelAgent: return m_numtelAgent;
    case Utilisateur::Field::TxtLineName: return m_txtLineName;
    }
    return nullptr;
}

void UtilisateurWindow::refresh()
{
    setIfDifferent(*m_nameUser, m_logic.NameUser());
    m_nameUserIdentifie->setText(m_logic.NameUserIdentifie());
    setIfDifferent(*m_nameBv, m_logic.NameBv());
    setIfDifferent(*m_motPasse, m_logic.MotPasse());
    setIfDifferent(*m_numtelAgent, m_logic.NumtelAgent());
    setIfDifferent(*m_txtLineName, m_logic.TxtLineName());
    m_numtelAgent->setEnabled(m_logic.numtelAgentEnabled());
    m_labLineName->setVisible(m_logic.lineNameVisible());
    m_txtLineName->setVisible(m_logic.lineNameVisible());
}

void UtilisateurWindow::validate()
{
    // The check may open a box and stay in its loop; the wait keeps the dialog from being ended
    // under the running handler.
    m_waits->wait([this] { m_logic.CdeOk_Click(); });
}

void UtilisateurWindow::unload()
{
    m_waits->unload([this] { done(QDialog::Rejected); });
}

void UtilisateurWindow::paintEvent(QPaintEvent*)
{
    paintGreyBandBackground(*this, 250, 0.08, 500);
}

void UtilisateurWindow::closeEvent(QCloseEvent* event)
{
    // The program hides the window without closing it: a close comes from the frame, the
    // system menu or the desktop's task manager.
    event->ignore();
    // The logic is told first, while the window is still loaded; unload() then hides it, since the
    // ignored event does not.
    m_logic.closedByAgent();
    unload();
}

} // namespace dalvora::foundation
