/*
 * Ties the studio's small on-top boxes to their logic: a change signal reaches follow(), which
 * builds the widgets if needed, refreshes them and shows or hides the box, while button clicks go
 * straight to the logic's own methods. No session state is kept here; a refresh reads it afresh
 * from Studio or StudioDialogs. StudioBox lays out the shared frame and leaves the buttons, the
 * refresh and the closing step to its subclasses. The logic objects are held by reference, so they
 * must outlive the boxes.
 */
#include "voicemail/windows/studiowindows.h"

#include "voicemail/studiodialogs.h"
#include "voicemail/studio.h"
#include "foundation/texts.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace dalvora::voicemail {

namespace {

// The bullet picture: a handset-green disc.
QPixmap bulletPixmap()
{
    QPixmap p(20, 20);
    // A new QPixmap has undefined contents, so it is cleared before the disc is painted.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0x2e, 0x8b, 0x57));
    g.setPen(QPen(QColor(0x1b, 0x5e, 0x3a), 1.5));
    // The pen straddles the edge: a disc from 2 to 18 with a 1.5 wide outline reaches 1.25 to
    // 18.75, inside the 20 pixels.
    g.drawEllipse(QRectF(2, 2, 16, 16));
    return p;
}

constexpr int kInfoWidth = 260;    // pixels: the box's text at its narrowest
constexpr int kInfoMaxWidth = 560; // and at its widest, where a long line wraps

// Acts only on a change of visibility, so a refresh of a box already on screen doesn't raise it
// again.
void showWindow(QWidget& w, bool isLoaded)
{
    if (isLoaded && !w.isVisible()) {
        w.show();
        w.raise();
    } else if (!isLoaded && w.isVisible()) {
        w.hide();
    }
}

} // namespace

StudioBox::StudioBox(const QString& nameText, QWidget* parent)
    : BuiltWhenShown(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(nameText);
    setModal(false);
    setStyleSheet(QStringLiteral("QDialog { background: #f4f6f8; border: 2px solid #5a7fa8; }"));
}

// The order matters: buildControls() adds to m_buttons and may call showInfo(), so the label and
// the button row must exist first, and refresh() comes last because it touches the subclass's
// buttons.
void StudioBox::build()
{
    m_info = new QLabel(this);
    m_buttons = new QWidget(this);
    m_info->setObjectName(QStringLiteral("Info"));
    m_info->setTextFormat(Qt::PlainText);
    m_info->setWordWrap(true);
    m_info->setMinimumWidth(kInfoWidth);
    auto* bullet = new QLabel(this);
    bullet->setPixmap(bulletPixmap());
    bullet->setAlignment(Qt::AlignTop);
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(bullet);
    topRow->addWidget(m_info, 1);
    auto* bottomEdge = new QHBoxLayout(m_buttons);
    bottomEdge->setContentsMargins(0, 0, 0, 0);
    // With the stretch first, the buttons appended later by toolButton() sit at the right.
    bottomEdge->addStretch();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(14, 12, 14, 12);
    l->addLayout(topRow);
    l->addWidget(m_buttons);
    buildControls();
    refresh();
}

// Measures the lines without wrapping, dropping any carriage return so that it adds no width. A
// longest line of 300 pixels gives a label of 304, one of 100 gives 260, and one of 700 gives 560
// and wraps. Empty text counts as one empty line and gives 260.
void StudioBox::showInfo(const QString& text)
{
    m_info->setText(text);
    const QFontMetrics metrics(m_info->font());
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(QString(line).remove(u'\r')));
    // A pixel or two more than the measure: the label wraps a line that only just fits.
    m_info->setMinimumWidth(std::clamp(widest + 4, kInfoWidth, kInfoMaxWidth));
}

// A first load needs no separate refresh, since build() ends with one. A box already built is
// refreshed even when it is about to be hidden.
void StudioBox::follow(bool isLoaded)
{
    // A box its logic never loaded has nothing to show yet.
    if (isBuilt())
        refresh();
    else if (isLoaded)
        ensureBuilt();
    else
        return;
    showWindow(*this, isLoaded);
}

// Usable once build() has given m_buttons its horizontal layout, which the cast relies on. Buttons
// appear left to right in the order of the calls.
QPushButton* StudioBox::toolButton(const QString& nameText, const QString& textProtocol)
{
    auto* b = new QPushButton(textProtocol, m_buttons);
    b->setObjectName(nameText);
    static_cast<QHBoxLayout*>(m_buttons->layout())->addWidget(b);
    return b;
}

// QDialog::reject() is deliberately not called: Escape or a close request only passes to the
// logic, and the box stays up until a change signal finds it no longer loaded.
void StudioBox::reject() { closing(); }

// --- AppelPosteFRM ---

AppelPosteDialog::AppelPosteDialog(Studio& studio, const foundation::Texts& texts, QWidget* parent)
    : StudioBox(QStringLiteral("AppelPosteFRM"), parent), m_studio(studio), m_texts(texts)
{
    connect(&m_studio, &Studio::stationCallChanged, this, [this] { follow(m_studio.isLoaded()); });
}

void AppelPosteDialog::buildControls()
{
    m_ok = toolButton(QStringLiteral("CdeOk"), m_texts.ReadString(textids::kOK));
    m_cancel = toolButton(QStringLiteral("CdeAnnuler"), m_texts.ReadString(textids::kCancel));
    connect(m_ok, &QPushButton::clicked, &m_studio, &Studio::CdeOk);
    connect(m_cancel, &QPushButton::clicked, &m_studio, &Studio::CdeAnnuler);
}

void AppelPosteDialog::closing() { m_studio.CdeAnnuler(); }

void AppelPosteDialog::refresh()
{
    showInfo(m_studio.Info());
    m_ok->setVisible(m_studio.CdeOkVisible());
    m_cancel->setVisible(m_studio.CdeAnnulerVisible());
    // Fitted after the visibility changes, because hidden buttons take no room in the layout.
    adjustSize();
}

// --- PlayAccueilFrm ---

PlaybackDialog::PlaybackDialog(StudioDialogs& d, const foundation::Texts& texts, QWidget* parent)
    : StudioBox(QStringLiteral("PlayAccueilFrm"), parent), m_d(d), m_texts(texts)
{
    connect(&m_d, &StudioDialogs::playbackChanged, this, [this] { follow(m_d.playback().isLoaded); });
}

void PlaybackDialog::buildControls()
{
    m_comments = new QLabel(this);
    m_stop = toolButton(QStringLiteral("CdeStop"), m_texts.ReadString(textids::kGreetingStop));
    Info()->setObjectName(QStringLiteral("Labecoute"));
    m_comments->setObjectName(QStringLiteral("Comments"));
    m_comments->setTextFormat(Qt::PlainText);
    m_comments->setWordWrap(true);
    // Index 1 puts the comments between the top row (0) and the button row, which moves to 2.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, m_comments);
    connect(m_stop, &QPushButton::clicked, &m_d, &StudioDialogs::playbackStop);
}

void PlaybackDialog::closing() { m_d.playbackStop(); }

void PlaybackDialog::refresh()
{
    showInfo(m_d.playback().Labecoute);
    m_comments->setText(m_d.playback().Comments);
    adjustSize();
}

// --- RecordFrm and RecordAccueil ---

RecordingDialog::RecordingDialog(StudioDialogs& d, const QString& nameText,
                                               const std::array<QString, 3>& captions, Steps steps, QWidget* parent)
    : StudioBox(nameText, parent), m_d(d), m_captions(captions), m_steps(std::move(steps))
{
    // Reads m_steps, not the parameter, which has been moved from by now.
    connect(&m_d, m_steps.change, this, [this] { follow(m_steps.etat().isLoaded); });
}

void RecordingDialog::buildControls()
{
    m_ok = toolButton(QStringLiteral("CdeOk"), m_captions[0]);
    m_stop = toolButton(QStringLiteral("CdeStop"), m_captions[1]);
    m_cancel = toolButton(QStringLiteral("CdeAnnuler"), m_captions[2]);
    connect(m_ok, &QPushButton::clicked, &m_d, m_steps.ok);
    connect(m_stop, &QPushButton::clicked, &m_d, m_steps.stop);
    connect(m_cancel, &QPushButton::clicked, &m_d, m_steps.cancel);
}

// The braced return constructs the dialog directly in the caller's object; a QObject can't be
// copied or moved, and the constructor's connection has captured its address. The state getter
// refers to the logic object itself, so it stays valid after this returns.
RecordingDialog RecordingDialog::message(StudioDialogs& d, const foundation::Texts& texts)
{
    return {d,
            QStringLiteral("RecordFrm"),
            {texts.ReadString(textids::kRecord), texts.ReadString(textids::kRecordingStop), texts.ReadString(textids::kRecordingCancel)},
            {&StudioDialogs::recordingOk, &StudioDialogs::recordingStop,
             &StudioDialogs::recordingCancel, &StudioDialogs::recordingChanged,
             [&d]() -> const StudioDialogs::Buttons& { return d.recording(); }}};
}

RecordingDialog RecordingDialog::greeting(StudioDialogs& d, const foundation::Texts& texts)
{
    return {d,
            QStringLiteral("RecordAccueil"),
            {texts.ReadString(textids::kOK), texts.ReadString(textids::kStop), texts.ReadString(textids::kCancel)},
            {&StudioDialogs::greetingOk, &StudioDialogs::greetingStop, &StudioDialogs::greetingCancel,
             &StudioDialogs::greetingRecordingChanged,
             [&d]() -> const StudioDialogs::Buttons& { return d.greetingRecording(); }}};
}

// Takes one step at most, chosen by what the logic offers now: with both Cancel and Stop offered,
// Cancel wins; with neither, the request is ignored and the box stays.
void RecordingDialog::closing()
{
    const StudioDialogs::Buttons& e = m_steps.etat();
    if (e.CdeAnnuler)
        (m_d.*m_steps.cancel)();
    else if (e.CdeStop)
        (m_d.*m_steps.stop)();
}

void RecordingDialog::refresh()
{
    const StudioDialogs::Buttons& e = m_steps.etat();
    showInfo(e.Info);
    m_ok->setVisible(e.CdeOk);
    m_stop->setVisible(e.CdeStop);
    m_cancel->setVisible(e.CdeAnnuler);
    adjustSize();
}

// --- SendFrm ---

SendDialog::SendDialog(StudioDialogs& d, const foundation::Texts& texts, QWidget* parent)
    : StudioBox(QStringLiteral("SendFrm"), parent), m_d(d), m_texts(texts)
{
    setWindowTitle(texts.ReadString(textids::kSendMessage));
    connect(&m_d, &StudioDialogs::sendChanged, this, [this] { follow(m_d.sending().isLoaded); });
}

void SendDialog::buildControls()
{
    const foundation::Texts& texts = m_texts;
    m_replay = toolButton(QStringLiteral("cdePlay"), texts.ReadString(textids::kPlayAgain));
    m_rerecord = toolButton(QStringLiteral("CdeRecord"), texts.ReadString(textids::kRecordAgain));
    m_send = toolButton(QStringLiteral("CdeOk"), texts.ReadString(textids::kSend));
    m_abandon = toolButton(QStringLiteral("Cde_Annuler"), texts.ReadString(textids::kDiscard));
    // The text never changes, so it is set once here and refresh() leaves it alone.
    showInfo(texts.ReadString(textids::kSendMessage));
    m_replay->setToolTip(texts.ReadString(textids::kPlayAgain));
    m_rerecord->setToolTip(texts.ReadString(textids::kRecordAgain));
    connect(m_replay, &QPushButton::clicked, &m_d, &StudioDialogs::sendReplay);
    connect(m_rerecord, &QPushButton::clicked, &m_d, &StudioDialogs::sendRerecord);
    connect(m_send, &QPushButton::clicked, &m_d, &StudioDialogs::sendSend);
    connect(m_abandon, &QPushButton::clicked, &m_d, &StudioDialogs::sendAbandon);
}

void SendDialog::closing() { m_d.sendAbandon(); }

void SendDialog::refresh()
{
    // A loaded but inactive box stays on screen with its buttons greyed out.
    setEnabled(m_d.sending().active);
    adjustSize();
}

} // namespace dalvora::voicemail
