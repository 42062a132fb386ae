#include "integrations/windows/frminitgoldmine.h"

#include "foundation/texts.h"
#include "integrations/liaisoncrmdde.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dalvora::integrations {

FrmInitGoldmine::FrmInitGoldmine(LiaisonCrmDde& liaison, const foundation::Texts& texts, qint16 kind, int texteId,
                                 QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_liaison(liaison), m_kind(kind)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Dalvora"));
    auto* frame = new QGroupBox(this);
    m_message = new QLabel(texts.ReadString(texteId), frame);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setMinimumWidth(320);
    m_essai = new QPushButton(texts.ReadString(textids::kTryAgain), frame);
    m_ok = new QPushButton(texts.ReadString(textids::kOK), frame);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(m_essai);
    boutons->addWidget(m_ok);
    auto* contenu = new QVBoxLayout(frame);
    contenu->addWidget(m_message);
    contenu->addLayout(boutons);
    auto* racine = new QVBoxLayout(this);
    racine->addWidget(frame);
    connect(m_essai, &QPushButton::clicked, this, &FrmInitGoldmine::CdeEssai_Click);
    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);
}

void FrmInitGoldmine::CdeEssai_Click()
{
    if (m_liaison.CdeEssai_Click(m_kind))
        close();
}

FrmInitGoldmineHote::FrmInitGoldmineHote(LiaisonCrmDde& liaison, const foundation::Texts& texts, QObject* parent)
    : QObject(parent), m_liaison(liaison), m_texts(texts)
{
    connect(&liaison, &LiaisonCrmDde::fenetreInitDemandee, this, &FrmInitGoldmineHote::afficher);
}

FrmInitGoldmineHote::~FrmInitGoldmineHote() { delete m_fenetre.data(); }

void FrmInitGoldmineHote::afficher(qint16 kind, int texteId)
{
    delete m_fenetre.data();
    m_fenetre = new FrmInitGoldmine(m_liaison, m_texts, kind, texteId);
    m_fenetre->show();
}

} // namespace dalvora::integrations
