/*
 * Asks the agent whether to reconnect after a lost link and passes the answer to the
 * LostLinkPrompt logic. The window decides nothing itself: the prompt's shown signal fills and
 * raises it, and its closed signal hides it. The buttons and the window's own close box only call
 * the prompt.
 */
#include "agent/windows/frmclosesocket.h"

#include "agent/lostlinkprompt.h"
#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace dalvora::agent {

FrmCloseSocket::FrmCloseSocket(LostLinkPrompt& prompt, const foundation::Texts& texts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_prompt(prompt), m_texts(texts),
      m_label1(new QLabel(this)), m_label2(new QLabel(this)), m_ok(new QPushButton(this)),
      m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("FrmCloseSocket"));
    foundation::showWithoutFocus(*this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_ok->setObjectName(QStringLiteral("CdeOk"));
    m_cancel->setObjectName(QStringLiteral("Cde_Annuler"));
    for (QLabel* l : {m_label1, m_label2}) {
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label1);
    layout->addWidget(m_label2);
    layout->addLayout(buttons);

    // The buttons do not hide the window; it goes when the prompt emits closed.
    connect(m_ok, &QPushButton::clicked, &m_prompt, &LostLinkPrompt::CdeOk_Click);
    connect(m_cancel, &QPushButton::clicked, &m_prompt, &LostLinkPrompt::Cde_Annuler_Click);
    // Texts and place are set only when the window was hidden. A repeated shown just raises it, so
    // a window the agent has moved stays where it is.
    connect(&m_prompt, &LostLinkPrompt::shown, this, [this] {
        if (!isVisible())
            load();
        show();
        raise();
    });
    connect(&m_prompt, &LostLinkPrompt::closed, this, &QWidget::hide);
}

void FrmCloseSocket::load()
{
    m_label1->setText(m_texts.ReadString(textids::kLinkToCTIServerIs));
    m_label2->setText(m_texts.ReadString(textids::kDoYouWantToReconnect));
    m_ok->setText(m_texts.ReadString(textids::kReconnect));
    m_cancel->setText(m_texts.ReadString(textids::kReconnectCancel));
    // The size must be settled before centring, which uses it: on a free area of 1920 by 1040 from
    // the origin, a 300 by 120 window goes to 959 - 149 = 810 and 519 - 59 = 460.
    adjustSize();
    // In the middle of the screen, over the other windows.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FrmCloseSocket::closeEvent(QCloseEvent* event)
{
    m_prompt.close();
    event->accept();
}

} // namespace dalvora::agent
