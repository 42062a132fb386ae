/*
 * Shows a frameless, always-on-top settings panel whose state lives in ConfigCallByName, not in
 * the widgets. Clicks on the zoom buttons, the box and OK go to that object, and its valuesChanged
 * signal brings the box back in line. OK and Cancel both end in unloadRequested, which leaves the
 * removal of the window to the receiver. The title label stands in for a title bar and is dragged
 * through the event filter.
 */
#include "supervision/windows/configcallbynamewindow.h"

#include "supervision/configcallbyname.h"

#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace dalvora::supervision {

ConfigCallByNameWindow::ConfigCallByNameWindow(ConfigCallByName& config, const foundation::Texts& texts,
                                               QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_config(config),
      m_title(new QLabel(texts.ReadString(textids::kSettings), this)), m_minus(new QToolButton(this)),
      m_plus(new QToolButton(this)), m_check(new QCheckBox(this)), m_ok(new QPushButton(texts.ReadString(textids::kOK), this)),
      m_cancel(new QPushButton(texts.ReadString(textids::kCancel), this))
{
    setObjectName(QStringLiteral("FormConfigCallByName"));
    m_title->setObjectName(QStringLiteral("lab_form"));
    m_title->setStyleSheet(QStringLiteral("background-color: #1b3157; color: white; padding: 2px;"));
    // The window has no frame, so presses on this label are what moves it; eventFilter catches
    // them.
    m_title->installEventFilter(this);
    m_minus->setObjectName(QStringLiteral("Cde_zoom_moins"));
    m_minus->setText(QStringLiteral("A-"));
    m_plus->setObjectName(QStringLiteral("cmd_zoom_plus"));
    m_plus->setText(QStringLiteral("A+"));
    m_check->setObjectName(QStringLiteral("CheckColEtat"));
    m_check->setText(texts.ReadString(textids::kHideStateColumn));
    m_ok->setObjectName(QStringLiteral("Cde_Ok"));
    m_cancel->setObjectName(QStringLiteral("Cde_Annuler"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(m_title);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(6, 2, 6, 2);
    auto* size = new QLabel(texts.ReadString(textids::kRowHeight), this);
    size->setObjectName(QStringLiteral("Lab_Taille"));
    grid->addWidget(size, 0, 0);
    grid->addWidget(m_minus, 0, 1);
    grid->addWidget(m_plus, 0, 2);
    grid->addWidget(m_check, 1, 0, 1, 3);
    grid->addWidget(m_ok, 2, 1);
    grid->addWidget(m_cancel, 2, 2);
    layout->addLayout(grid);

    connect(m_minus, &QToolButton::clicked, &m_config, &ConfigCallByName::Cde_zoom_moins_Click);
    connect(m_plus, &QToolButton::clicked, &m_config, &ConfigCallByName::cmd_zoom_plus_Click);
    // clicked fires for the user alone, not for setChecked, so the refresh from valuesChanged
    // below cannot call back into the config.
    connect(m_check, &QCheckBox::clicked, &m_config, &ConfigCallByName::CheckColEtat_Click);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // The config handles OK before the signal goes out, as a receiver may destroy this window
        // at once.
        m_config.Cde_Ok_Click();
        Q_EMIT unloadRequested();
    });
    connect(m_cancel, &QPushButton::clicked, this, &ConfigCallByNameWindow::unloadRequested);
    connect(&m_config, &ConfigCallByName::valuesChanged, this,
            [this] { m_check->setChecked(m_config.CheckColEtat()); });
    // valuesChanged reports later changes only, so the first state is read here.
    m_check->setChecked(m_config.CheckColEtat());
}

bool ConfigCallByNameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_title && event->type() == QEvent::MouseButtonPress) {
        foundation::startWindowMove(*this);
        // The press is consumed, so the label does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dalvora::supervision
