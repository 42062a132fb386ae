/*
 * Builds a small frameless window that edits one speed-dial entry. The constructor fills the
 * fields, the label from the store and the number from its caller, and wires the buttons.
 * Confirming writes both fields back under the same entry number and then closes, while the other
 * two buttons close without touching the store. With no system frame, the window paints its own
 * background and starts its own moves from mouse presses.
 */
#include "calls/windows/formconfignumero.h"

#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"
#include "history/speeddialstore.h"
#include "platform/twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace dalvora::calls {

// The texts are read only here, so an open editor keeps its wording, whereas the store is kept by
// reference and must outlive the window. The entry number goes to the store as given, with no
// range check.
FormConfigNumero::FormConfigNumero(history::SpeedDialStore& store, const foundation::Texts& texts, int n,
                                   const QString& numberValue, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_store(store), m_n(n),
      m_title(new QLabel(this)), m_name(new QLineEdit(this)), m_telephone(new QLineEdit(this)),
      m_ok(new QToolButton(this)), m_cancel(new QToolButton(this))
{
    setObjectName(QStringLiteral("FormConfigNumero"));
    // Closing destroys the window, so it must be created with new, and a caller's pointer dangles
    // once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    // A twip is 1/1440 inch: at 96 dpi 15 twips make a pixel, and 4395 by 1740 would give 293 by
    // 116.
    setFixedSize(platform::twipsToPixels(QSize(4395, 1740), platform::kDpiReference));
    const QString white = QStringLiteral("color: white;");
    m_title->setObjectName(QStringLiteral("lab_form"));
    m_title->setText(texts.ReadString(textids::kPresetRedirectionNumber));
    m_title->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    m_title->installEventFilter(this);
    auto* labName = new QLabel(texts.ReadString(textids::kLabel), this);
    labName->setObjectName(QStringLiteral("LabName"));
    labName->setStyleSheet(white);
    auto* labTel = new QLabel(texts.ReadString(textids::kTelephone), this);
    labTel->setObjectName(QStringLiteral("LabTelephone"));
    labTel->setStyleSheet(white);
    m_name->setObjectName(QStringLiteral("StrTxtName"));
    m_name->setFont(QFont(QStringLiteral("Verdana")));
    m_name->setText(m_store.Libelle(n));
    m_name->home(false); // a long label shows from its start
    m_telephone->setObjectName(QStringLiteral("StrTxtTelephone"));
    m_telephone->setFont(QFont(QStringLiteral("Verdana")));
    m_telephone->setText(numberValue);
    const QString style = QStringLiteral("QToolButton { color: white; background-color: #5b7fb8;"
                                         " border: 1px solid #1b3157; border-radius: 4px; padding: 2px 8px; }");
    m_ok->setObjectName(QStringLiteral("CdeOk"));
    m_ok->setText(texts.ReadString(textids::kPresetOK));
    m_ok->setStyleSheet(style);
    m_cancel->setObjectName(QStringLiteral("Cde_Annuler"));
    m_cancel->setText(texts.ReadString(textids::kPresetCancel));
    m_cancel->setStyleSheet(style);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("BtnClose"));
    close->setText(QStringLiteral("\u2715"));
    close->setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; }"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 6, 10, 8);
    // The title takes the whole row but for the close button.
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(close);
    grid->addLayout(titleRow, 0, 0, 1, 3);
    grid->addWidget(labName, 1, 0);
    grid->addWidget(m_name, 1, 1, 1, 2);
    grid->addWidget(labTel, 2, 0);
    grid->addWidget(m_telephone, 2, 1, 1, 2);
    grid->addWidget(m_ok, 3, 1, Qt::AlignRight);
    grid->addWidget(m_cancel, 3, 2, Qt::AlignRight);

    connect(m_ok, &QToolButton::clicked, this, &FormConfigNumero::confirm);
    connect(m_cancel, &QToolButton::clicked, this, &QWidget::close);
    connect(close, &QToolButton::clicked, this, &QWidget::close);
}

// The texts must be read before the close, which leads to the deletion of the window and its
// fields.
void FormConfigNumero::confirm()
{
    // Empty texts are written as they are: the entry becomes empty.
    m_store.Write(m_n, m_name->text(), m_telephone->text());
    close();
}

void FormConfigNumero::paintEvent(QPaintEvent*)
{
    // The translucent background leaves unpainted pixels see-through, so this fill is the visible
    // body and the corners outside the curve stay clear.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x2d, 0x4f, 0x86));
    painter.setPen(QColor(0x10, 0x20, 0x40));
    // The outline falls one pixel beyond the rectangle's right and bottom; without the reduction
    // it would be cut off there.
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 8, 8);
}

void FormConfigNumero::mousePressEvent(QMouseEvent*)
{
    foundation::startWindowMove(*this);
}

bool FormConfigNumero::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_title && event->type() == QEvent::MouseButtonPress) {
        foundation::startWindowMove(*this);
        // Consuming the press keeps it from passing on to the window, whose own handler would
        // start a second move.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dalvora::calls
