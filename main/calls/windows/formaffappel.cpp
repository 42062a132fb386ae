#include "formaffappel.h"

#include <QHBoxLayout>
#include <QLabel>

namespace dalvora::calls {

FormaffAppel::FormaffAppel(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("FormaffAppel"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_label->setObjectName(QStringLiteral("LabAffAppel"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid #808080;"
                                          " padding: 6px; font-weight: bold; }"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    resize(320, 40);
}

void FormaffAppel::showFor(const QString& text)
{
    m_label->setText(text);
    show();
    raise();
}

} // namespace dalvora::calls
