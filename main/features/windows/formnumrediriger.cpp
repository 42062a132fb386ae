/*
 * Implements the window where a redirection number is typed, taken from a list or picked from
 * numbered presets, and the small editor for one preset. User actions go straight to the logic;
 * its changed signal comes back to refreshEntry(), which updates the widgets and then shows or
 * hides the window to match. A presetEditRequested signal opens an editor that works on the same
 * logic object and writes the preset back on OK. Presets are numbered from 1 in signals and calls,
 * but from 0 in the arrays.
 */
#include "features/windows/formnumrediriger.h"

#include "features/numrediriger.h"
#include "foundation/texts.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace dalvora::features {

FormNumRediriger::FormNumRediriger(NumRediriger& logic, const foundation::Texts& texts, QWidget* parent)
    : BuiltWhenShown(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), m_logic(logic),
      m_texts(texts)
{
    setObjectName(QStringLiteral("FormNumRediriger"));
    setAutoFillBackground(true);
    // Sized here rather than in build(), so placeBelow() has a real size to work with before the
    // widgets exist.
    resize(320, 360);
    connect(&m_logic, &NumRediriger::changed, this, &FormNumRediriger::refreshEntry);
    connect(&m_logic, &NumRediriger::presetEditRequested, this, &FormNumRediriger::openEditor);
    // Can show the window at once if the logic is already visible.
    refreshEntry();
}

void FormNumRediriger::build()
{
    auto* listLabel = new QLabel(m_texts.ReadString(textids::kSubscribers), this);
    listLabel->setObjectName(QStringLiteral("LabListe"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListeBv"));
    m_labRedirection = new QLabel(m_texts.ReadString(textids::kRedirectTo), this);
    m_labRedirection->setObjectName(QStringLiteral("LabRedirection"));
    m_redirectionText = new QLineEdit(this);
    m_redirectionText->setObjectName(QStringLiteral("TxtRedirection"));
    m_ok = new QPushButton(m_texts.ReadString(textids::kOK), this);
    m_ok->setObjectName(QStringLiteral("CdeOk"));
    m_cancel = new QPushButton(m_texts.ReadString(textids::kCancel), this);
    m_cancel->setObjectName(QStringLiteral("CdeAnnuler"));

    auto* presets = new QGridLayout;
    // The header's arrays hold five entries, so kPresetCount must not exceed 5.
    for (int n = 1; n <= NumRediriger::kPresetCount; ++n) {
        auto* picture = new QToolButton(this);
        picture->setObjectName(QStringLiteral("CdePréRedirection(%1)").arg(n));
        picture->setToolTip(m_texts.ReadString(textids::kUseThisPresetNumber));
        picture->setText(QString::number(n));
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("LabPréredirection(%1)").arg(n));
        label->setTextFormat(Qt::PlainText);
        // QLabel has no clicked signal, so eventFilter() turns a mouse release on the label into a
        // preset click.
        label->installEventFilter(this);
        presets->addWidget(picture, n - 1, 0);
        presets->addWidget(label, n - 1, 1);
        m_pictures[std::size_t(n - 1)] = picture;
        m_labels[std::size_t(n - 1)] = label;
        // n is captured by value, so the button keeps its own number after the loop has ended.
        connect(picture, &QToolButton::clicked, &m_logic, [this, n] { m_logic.preset_Click(n); });
    }
    presets->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addWidget(m_list, 1);
    layout->addLayout(presets);
    layout->addWidget(m_labRedirection);
    layout->addWidget(m_redirectionText);
    layout->addLayout(buttons);

    // The list passes an item, the logic expects an index: row() gives the zero-based position,
    // which matches the order in which fillEntry() added the items.
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { m_logic.ListeBv_DblClick(m_list->row(item)); });
    connect(m_redirectionText, &QLineEdit::textEdited, &m_logic, &NumRediriger::setTxtRedirection);
    connect(m_ok, &QPushButton::clicked, &m_logic, &NumRediriger::CdeOk_Click);
    connect(m_cancel, &QPushButton::clicked, &m_logic, &NumRediriger::CdeAnnuler_Click);
    // Changes signalled before the build were not copied to widgets, so the current state is read
    // here.
    fillEntry();
}

void FormNumRediriger::refreshEntry()
{
    if (isBuilt())
        fillEntry();
    // Comparing with isVisible() makes repeated changed signals harmless: show() and hide() run
    // only when the state really differs.
    if (m_logic.visible() && !isVisible())
        show();
    else if (!m_logic.visible() && isVisible())
        hide();
}

// Expects the widgets to exist; refreshEntry() checks isBuilt() first and build() calls it last.
void FormNumRediriger::fillEntry()
{
    const auto& items = m_logic.ListeBv();
    if (m_list->count() != int(items.size())) {
        m_list->clear();
        for (const NumRediriger::Item& item : items)
            m_list->addItem(item.content);
    }
    for (int n = 1; n <= NumRediriger::kPresetCount; ++n) {
        // Preset 1 is element 0 in the logic's presets as well as in m_labels.
        const NumRediriger::Preset& p = m_logic.presets()[std::size_t(n - 1)];
        m_labels[std::size_t(n - 1)]->setText(p.label);
        m_labels[std::size_t(n - 1)]->setToolTip(p.numberValue);
    }
    // The number field and its caption appear and disappear together.
    m_labRedirection->setVisible(m_logic.entryVisible());
    m_redirectionText->setVisible(m_logic.entryVisible());
    // Skips equal text so that the cursor stays put while the user types. setText() does not emit
    // textEdited, so the logic is not called back.
    if (m_redirectionText->text() != m_logic.TxtRedirection())
        m_redirectionText->setText(m_logic.TxtRedirection());
}

void FormNumRediriger::placeBelow(const QRect& opener)
{
    const QScreen* screen = QApplication::screenAt(opener.center());
    // screenAt() returns null when the opener's centre lies on no screen; a fixed 1280 x 1024 area
    // then stands in.
    const QRect screenSize = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    const QSize boxSize = frameGeometry().size();
    int top = opener.bottom() + 1;
    // QRect::bottom() is top + height - 1, hence the + 1 on both sides. With a 1024 high area and
    // a 360 high window, an opener at 100, 50 high, gives top 150, which fits. An opener at 800
    // gives 850 + 360 = 1210, which does not, so the window goes to 800 - 360 = 440.
    if (top + boxSize.height() > screenSize.bottom() + 1)
        top = opener.top() - boxSize.height();
    move(opener.left(), top);
}

bool FormNumRediriger::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int n = 1; n <= NumRediriger::kPresetCount; ++n)
            if (watched == m_labels[std::size_t(n - 1)]) {
                // Same call as the picture button beside the label, so both behave alike.
                m_logic.preset_Click(n);
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

// The borderless window moves by the distance between the press and the release.
void FormNumRediriger::mousePressEvent(QMouseEvent* event)
{
    // Global coordinates, because the distance must not depend on which spot of the window was
    // pressed.
    m_pressed = event->globalPosition().toPoint();
    m_moving = true;
    setCursor(Qt::SizeAllCursor);
}

void FormNumRediriger::mouseReleaseEvent(QMouseEvent* event)
{
    // Without a press before it, a release has no starting point to measure from.
    if (!m_moving)
        return;
    m_moving = false;
    unsetCursor();
    // A press at (500, 300) released at (540, 280) shifts the window by (40, -20).
    move(pos() + (event->globalPosition().toPoint() - m_pressed));
}

// Creates a new editor for each request. It has no parent, so WA_DeleteOnClose is what frees it.
void FormNumRediriger::openEditor(int n)
{
    auto* presetEditor = new FormPreConfigRedirection(m_logic, n, m_texts);
    presetEditor->setAttribute(Qt::WA_DeleteOnClose);
    presetEditor->show();
    presetEditor->move(pos());
}

// Copies the preset's label and number into the fields once, at opening; later changes to the
// preset do not reach an open editor. n must lie between 1 and the number of presets, as it is
// used as an index without a check.
FormPreConfigRedirection::FormPreConfigRedirection(NumRediriger& logic, int n, const foundation::Texts& texts,
                                                   QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_n(n)
{
    setObjectName(QStringLiteral("FormPréConfigRedirection"));
    setWindowTitle(texts.ReadString(textids::kPresetRedirectionNumber));
    const NumRediriger::Preset& p = logic.presets()[std::size_t(n - 1)];
    auto* labName = new QLabel(texts.ReadString(textids::kLabel), this);
    labName->setObjectName(QStringLiteral("LabName"));
    m_name = new QLineEdit(p.label, this);
    m_name->setObjectName(QStringLiteral("StrTxtName"));
    auto* labTelephone = new QLabel(texts.ReadString(textids::kTelephone), this);
    labTelephone->setObjectName(QStringLiteral("LabTelephone"));
    m_telephone = new QLineEdit(p.numberValue, this);
    m_telephone->setObjectName(QStringLiteral("StrTxtTelephone"));
    m_ok = new QPushButton(texts.ReadString(textids::kPresetOK), this);
    m_ok->setObjectName(QStringLiteral("CdeOk"));
    auto* cancel = new QPushButton(texts.ReadString(textids::kPresetCancel), this);
    cancel->setObjectName(QStringLiteral("CdeAnnuler"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labName);
    layout->addWidget(m_name);
    layout->addWidget(labTelephone);
    layout->addWidget(m_telephone);
    layout->addLayout(buttons);
    // Fixes the size at the layout's hint, but at least 300 wide: a hint of 250 x 160 becomes 300
    // x 160.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
    // logic is captured by reference and used on a later click, so it must outlive the editor.
    connect(m_ok, &QPushButton::clicked, this, [this, &logic] {
        logic.savePreset(m_n, m_name->text(), m_telephone->text());
        close();
    });
    // Cancel just closes, leaving the preset as it was.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace dalvora::features
