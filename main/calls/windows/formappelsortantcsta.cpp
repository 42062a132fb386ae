#include "calls/windows/formappelsortantcsta.h"

#include "calls/callcommands.h"
#include "calls/callrows.h"
#include "cti/actionbuttons.h"
#include "cti/communicationwindow.h"
#include "platform/numbers.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dalvora::calls {

FormAppelSortantCsta::FormAppelSortantCsta(cti::CommunicationList& listView, CallRows& rows,
                                           CallCommandDispatcher& dispatcher, const cti::ActionButtons* buttons,
                                           QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_list(listView),
      m_rows(rows), m_dispatcher(dispatcher), m_buttons(buttons), m_view(new QTreeWidget(this)), m_selectCall(new QToolButton(this))
{
    setObjectName(QStringLiteral("FormAppelSortantCsta"));
    m_view->setObjectName(QStringLiteral("ListView1"));
    m_view->setColumnCount(2);
    m_view->setHeaderHidden(true);
    m_view->setRootIsDecorated(false);
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_view->viewport()->installEventFilter(this);

    m_selectCall->setObjectName(QStringLiteral("Select_Call"));
    m_selectCall->setText(QStringLiteral("\u260E"));
    m_selectCall->installEventFilter(this);

    auto* grid = new QGridLayout;
    for (int i = 0; i < kNbActions; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("CdeAction_%1").arg(i));
        button->hide();
        auto* caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("LabAction_%1").arg(i));
        caption->setTextFormat(Qt::PlainText);
        caption->setAlignment(Qt::AlignHCenter);
        caption->hide();
        caption->installEventFilter(this);
        m_actions[std::size_t(i)] = button;
        m_captions[std::size_t(i)] = caption;
        grid->addWidget(button, 0, i, Qt::AlignHCenter);
        grid->addWidget(caption, 1, i);
        connect(button, &QToolButton::clicked, this, [this, i] { executer(i); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_selectCall, 0, Qt::AlignLeft);
    layout->addLayout(grid);

    connect(&m_list, &cti::CommunicationList::changed, this, &FormAppelSortantCsta::remplir);
    connect(&m_rows, &CallRows::dureesChanged, this, &FormAppelSortantCsta::durees);
    connect(&m_rows, &CallRows::taillePoliceChanged, this, [this](int size) {
        QFont font = m_view->font();
        font.setPointSize(size);
        m_view->setFont(font);
    });
    connect(m_view, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        m_list.select(m_view->indexOfTopLevelItem(item) + 1);
        Q_EMIT selectionClicked();
    });
    if (m_buttons)
        connect(m_buttons, &cti::ActionButtons::changed, this, &FormAppelSortantCsta::dessinerBoutons);
    remplir();
}

void FormAppelSortantCsta::suivre(const cti::CommunicationWindow& window)
{
    connect(&window, &cti::CommunicationWindow::visibilityChanged, this, &QWidget::setVisible);
    connect(&window, &cti::CommunicationWindow::topmostRequested, this, [this] {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
    });
    connect(&window, &cti::CommunicationWindow::normalStateRequested, this,
            [this] { setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)); });
    connect(&window, &cti::CommunicationWindow::unloaded, this, &QWidget::hide);
    setVisible(window.isVisible());
}

void FormAppelSortantCsta::dessinerBoutons()
{
    hideActions();
    for (int i = 0; i < kNbActions; ++i) {
        const cti::ActionButton& b = m_buttons->CdeAction(i);
        if (b.visible)
            setAction(i, b.code, b.tooltip, b.caption);
    }
    m_refComAnswer = platform::toInt32(m_buttons->LabRefComAnswer()).value_or(0);
}

void FormAppelSortantCsta::remplir()
{
    const QSignalBlocker blocker(m_view);
    m_view->clear();
    for (int i = 1; i <= m_list.count(); ++i) {
        auto* item = new QTreeWidgetItem(m_view, {m_list.item(i).text, m_rows.duree(i)});
        item->setData(0, Qt::UserRole, m_list.item(i).tag);
    }
    if (const int selected = m_list.selected(); selected > 0)
        m_view->setCurrentItem(m_view->topLevelItem(selected - 1));
}

void FormAppelSortantCsta::durees()
{
    for (int i = 0; i < m_view->topLevelItemCount() && i < m_list.count(); ++i)
        m_view->topLevelItem(i)->setText(1, m_rows.duree(i + 1));
}

void FormAppelSortantCsta::setAction(int i, const QString& code, const QString& tooltip, const QString& caption)
{
    if (i < 0 || i >= kNbActions)
        return;
    QToolButton* button = m_actions[std::size_t(i)];
    button->setProperty("code", code);
    button->setToolTip(tooltip);
    button->setText(caption);
    button->show();
    m_captions[std::size_t(i)]->setText(caption);
    m_captions[std::size_t(i)]->show();
}

void FormAppelSortantCsta::hideActions()
{
    for (int i = 0; i < kNbActions; ++i) {
        m_actions[std::size_t(i)]->hide();
        m_actions[std::size_t(i)]->setProperty("code", QString());
        m_captions[std::size_t(i)]->hide();
    }
}

void FormAppelSortantCsta::executer(int i)
{
    m_dispatcher.Executer(m_actions[std::size_t(i)]->property("code").toString(), m_rows.selection());
}

bool FormAppelSortantCsta::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const bool left = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        if (watched == m_selectCall) {
            m_dispatcher.RepondreCom(m_refComAnswer);
            m_refComAnswer = 0;
            return true;
        }
        if (watched == m_view->viewport()) {
            m_rows.changerTaillePolice(left);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < kNbActions; ++i)
            if (watched == m_captions[std::size_t(i)]) {
                executer(i);
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dalvora::calls
