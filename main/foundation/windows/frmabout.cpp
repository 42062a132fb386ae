/*
 * Builds the about box once in its constructor, with captions from the dictionary and the version
 * from the logic. Its buttons reach the logic through their clicked signals; the web address is a
 * label, so its clicks come in through an event filter instead. The box deletes itself when
 * closed, while the logic is held by reference and must outlive it.
 */
#include "foundation/windows/frmabout.h"

#include "foundation/aboutbox.h"
#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

namespace dalvora::foundation {

namespace {

// Without the plain format QLabel would guess, and a text that looks like HTML would be drawn as
// markup.
QLabel* plain(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

FrmAbout::FrmAbout(AboutBox& logic, const Texts& texts, QWidget* parent) : QDialog(parent), m_logic(logic)
{
    setWindowTitle(texts.ReadString(textids::kAboutDalvora));
    // Closing frees the box, so it has to be created with new, and a pointer kept to it dangles
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* picture = new QLabel;
    picture->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    auto* title = plain(texts.ReadString(textids::kAboutProductName));
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);
    m_version = plain(m_logic.versionText());
    m_link = plain(AboutBox::webAddress().toString());
    QPalette blue = m_link->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    m_link->setPalette(blue);
    m_link->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; the filter lets this box see the label's mouse events first.
    m_link->installEventFilter(this);
    m_ok = new QPushButton(texts.ReadString(textids::kAboutClose));
    m_sysInfo = new QPushButton(texts.ReadString(textids::kSystemInfo));
    m_aff = new QPushButton(texts.ReadString(textids::kDefaultDisplay));

    auto* grid = new QGridLayout(this);
    grid->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(title, 0, 1);
    grid->addWidget(m_version, 1, 1);
    grid->addWidget(plain(texts.ReadString(textids::kDesktopForCallCentreAgents)), 2, 1);
    grid->addWidget(plain(texts.ReadString(textids::kCopyrightVelmor)), 3, 1);
    grid->addWidget(plain(texts.ReadString(textids::kCopyrightNotice)), 4, 1);
    grid->addWidget(m_link, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_aff);
    buttons->addStretch();
    buttons->addWidget(m_sysInfo);
    buttons->addWidget(m_ok);
    grid->addLayout(buttons, 6, 0, 1, 2);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::close);
    connect(m_sysInfo, &QPushButton::clicked, this, [this] { m_logic.StartSysInfo(); });
    connect(m_aff, &QPushButton::clicked, this, [this] { m_logic.CdeAff_Click(); });
    setMinimumWidth(420);
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Only the release of the left button on the link opens the page, and returning true ends that
    // event here. Everything else goes on to the base class.
    if (watched == m_link && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_logic.openWebPage();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FrmAbout::paintEvent(QPaintEvent*)
{
    paintGreyBandBackground(*this, 240, 0.08, 256);
}

} // namespace dalvora::foundation
