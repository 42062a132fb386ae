#include "calls/windows/formclavier.h"

#include "calls/dialpad.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace dalvora::calls {

FormClavier::FormClavier(DialPad& pad, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_pad(pad),
      m_numTelAppel(new QLineEdit(this)), m_board(std::make_unique<QListWidget>())
{
    setObjectName(QStringLiteral("FormClavier"));
    m_numTelAppel->setObjectName(QStringLiteral("NumTelAppel"));
    m_numTelAppel->setFont(QFont(QStringLiteral("Verdana"), 12));
    m_numTelAppel->installEventFilter(this);

    auto* go = new QToolButton(this);
    go->setObjectName(QStringLiteral("CdeGoAppel"));
    go->setText(QStringLiteral("\u260E"));
    auto* bis = new QToolButton(this);
    bis->setObjectName(QStringLiteral("ImgBis"));
    bis->setText(QStringLiteral("\u21BB"));
    auto* raz = new QToolButton(this);
    raz->setObjectName(QStringLiteral("CdeRazNuméro"));
    raz->setText(QStringLiteral("\u2715"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_numTelAppel, 1);
    layout->addWidget(go);
    layout->addWidget(bis);
    layout->addWidget(raz);

    m_board->setObjectName(QStringLiteral("ListeBVToCall"));
    m_board->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_board->setAttribute(Qt::WA_ShowWithoutActivating);

    connect(m_numTelAppel, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_pad.edit(text, m_numTelAppel->cursorPosition()); });
    connect(m_numTelAppel, &QLineEdit::returnPressed, &m_pad, &DialPad::enter);
    connect(go, &QToolButton::clicked, &m_pad, &DialPad::dial);
    connect(bis, &QToolButton::clicked, &m_pad, &DialPad::redial);
    connect(raz, &QToolButton::clicked, &m_pad, &DialPad::clear);
    connect(&m_pad, &DialPad::textChanged, this, [this](const QString& text, int caret) {
        m_numTelAppel->setText(text);
        m_numTelAppel->setCursorPosition(caret);
    });
    connect(&m_pad, &DialPad::hideRequested, this, &QWidget::hide);
    connect(&m_pad, &DialPad::boardChanged, this, &FormClavier::showBoard);
    connect(&m_pad, &DialPad::boardFocusRequested, this, [this] {
        m_board->activateWindow();
        m_board->setFocus();
        m_board->setCurrentRow(0);
    });
    connect(m_board.get(), &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { m_pad.callAgent(std::size_t(m_board->row(item))); });
}

FormClavier::~FormClavier() = default;

void FormClavier::showForDialling()
{
    show();
    m_numTelAppel->setText(m_pad.NumTelAppel());
    m_pad.NumTelAppel_Change();
}

void FormClavier::showBoard()
{
    m_board->clear();
    if (!m_pad.boardOpen()) {
        m_board->hide();
        return;
    }
    for (const Collegue& c : m_pad.board()) {
        auto* item = new QListWidgetItem(c.nom + QLatin1Char('\t') + c.numero, m_board.get());
        item->setData(Qt::UserRole, c.numero);
    }
    // Above the pad, right edges aligned.
    const QRect pad = frameGeometry();
    const int height = m_board->sizeHint().height();
    m_board->move(pad.right() - m_board->width() + 1, std::max(0, pad.top() - height));
    m_board->show();
}

bool FormClavier::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_numTelAppel && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_pad.escape();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormClavier::hideEvent(QHideEvent* event)
{
    m_board->hide();
    QWidget::hideEvent(event);
}

} // namespace dalvora::calls
