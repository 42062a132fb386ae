/*
 * Shows one of two log-off notices, chosen for good by the kind given at construction. The
 * automatic one has a blinking picture and a second line of text; the other has a single message.
 * The shown signal leads to load, which builds the children if needed, sets the texts and centres
 * the window before it appears. The closed signal stops the blinking and hides it, and the button
 * answers through the LogOffNotice logic.
 */
#include "logoffnoticewindow.h"

#include "agent/logoffnotice.h"
#include "foundation/durations.h"
#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace dalvora::agent {

LogOffNoticeWindow::LogOffNoticeWindow(Kind kind, LogOffNotice& notice, const foundation::Texts& texts,
                                       const foundation::Durations& durations, QWidget* parent)
    : BuiltWhenShown(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_kind(kind), m_notice(notice), m_texts(texts)
{
    setObjectName(kind == Kind::Auto ? QStringLiteral("FrmDelogAuto") : QStringLiteral("FrmDelogbluetooth"));
    foundation::showWithoutFocus(*this);
    m_timer1.setInterval(durations.logOffNoticeBlink);
    // The picture does not exist until build has run. The timer is started only in load, after
    // ensureBuilt, so a tick always finds it.
    connect(&m_timer1, &QTimer::timeout, this, [this] { m_image->setVisible(!m_image->isVisible()); });
    // A shown that comes while the window is up only raises it: the texts are not read again, the
    // blinking does not restart and the window is not moved.
    connect(&m_notice, &LogOffNotice::shown, this, [this] {
        if (!isVisible())
            load();
        show();
        raise();
    });
    connect(&m_notice, &LogOffNotice::closed, this, [this] {
        // Without this the timer would go on ticking behind a hidden window; load starts it again.
        m_timer1.stop();
        hide();
    });
}

void LogOffNoticeWindow::build()
{
    const bool automatic = m_kind == Kind::Auto;
    m_image = new QLabel(this);
    m_message = new QLabel(this);
    m_message2 = new QLabel(this);
    m_ok = new QPushButton(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(40, 40));
    m_image->setFixedSize(44, 44);
    m_message->setObjectName(QStringLiteral("LabMessage"));
    m_message2->setObjectName(QStringLiteral("LabMessage_2"));
    for (QLabel* l : {m_message, m_message2}) {
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
    }
    m_ok->setObjectName(QStringLiteral("Cde_Ok"));
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(m_image, 0, Qt::AlignTop);
    auto* textLines = new QVBoxLayout;
    textLines->addWidget(m_message);
    textLines->addWidget(m_message2);
    topRow->addLayout(textLines, 1);
    auto* bottomEdge = new QHBoxLayout;
    bottomEdge->addStretch();
    bottomEdge->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topRow);
    layout->addLayout(bottomEdge);
    // A child hidden explicitly stays hidden when its window is shown, so the other kind needs no
    // further care in load.
    m_image->setVisible(automatic);
    m_message2->setVisible(automatic);
    connect(m_ok, &QPushButton::clicked, &m_notice, &LogOffNotice::Cde_Ok_Click);
}

void LogOffNoticeWindow::load()
{
    // This runs before show, so the labels must be made here for the texts to have somewhere to
    // go.
    ensureBuilt();
    if (m_kind == Kind::Auto) {
        setWindowTitle(m_texts.ReadString(textids::kAutomaticWithdrawal));
        m_ok->setText(m_texts.ReadString(textids::kIAmAvailable));
        m_message->setText(m_texts.ReadString(textids::kCallPresentedToYouWas));
        m_message2->setText(m_texts.ReadString(textids::kClickButtonToBeAvailable));
        // The last blink may have left the picture hidden, so each showing starts with it on.
        m_image->show();
        m_timer1.start();
    } else {
        setWindowTitle(m_texts.ReadString(textids::kStationLeft));
        m_ok->setText(m_texts.ReadString(textids::kIAmBack));
        m_message->setText(m_texts.ReadString(textids::kYouMovedAwayFromStation));
    }
    // The messages wrap, so the least width is set before adjustSize works out the height;
    // centring then needs the final size.
    setMinimumWidth(360);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void LogOffNoticeWindow::closeEvent(QCloseEvent* event)
{
    // Closing the window itself also goes through the logic, so that the notice does not count as
    // open once its window is gone.
    m_notice.close();
    event->accept();
}

} // namespace dalvora::agent
