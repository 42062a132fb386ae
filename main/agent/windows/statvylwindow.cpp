#include "statvylwindow.h"

#include "agent/statvyldata.h"
#include "foundation/texts.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>

namespace dalvora::agent {

namespace {

const char* const kEntetes[] = {"LabAppelsrecus", "LabtpsmoyenCom", "LabTpsCumulCom",
                                "labMoyAppel",    "labCumulAppel",  "labCumulIndispo"};
const char* const kValeurs[] = {"NbAppel", "MoyCom", "CumulCom", "MoyAppel", "CumulAppel", "CumulIndispo"};
constexpr int kTextes[] = {textids::kCallsHandled, textids::kAverageTalkTime, textids::kTotalTalkTime, textids::kAverageWrapUpTime, textids::kTotalWrapUpTime, textids::kTotalUnavailability};
constexpr int kColonne = 1500; // twips between the columns
const char* const kPanneaux[] = {"#DCE8F5", "#DCE8F5", "#DCE8F5", "#F5ECD7", "#F5ECD7", "#F2DADA"};

} // namespace

StatVylWindow::StatVylWindow(StatVyl& logic, const foundation::Texts& texts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_logic(logic), m_texts(texts)
{
    setObjectName(QStringLiteral("StatVYL"));
    const double dpi = logicalDpiX();
    const auto px = [dpi](int twips) { return platform::twipsVersPixels(twips, dpi); };
    setFixedSize(px(9000), px(1545));
    for (int i = 0; i < StatVyl::kFigures; ++i) {
        const int gauche = i * kColonne;
        auto* panneau = new QLabel(this);
        panneau->setObjectName(QStringLiteral("Label3_%1").arg(i + 1));
        panneau->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(kPanneaux[i])));
        panneau->setGeometry(px(gauche), px(870), px(1485), px(675));
        auto* entete = new QLabel(this);
        entete->setObjectName(QLatin1String(kEntetes[i]));
        entete->setTextFormat(Qt::PlainText);
        entete->setWordWrap(true);
        entete->setAlignment(Qt::AlignCenter);
        entete->setGeometry(px(gauche), px(105), px(1485), px(700));
        auto* valeur = new QLabel(this);
        valeur->setObjectName(QLatin1String(kValeurs[i]));
        valeur->setTextFormat(Qt::PlainText);
        valeur->setAlignment(Qt::AlignCenter);
        QFont gras = valeur->font();
        gras.setBold(true);
        gras.setPointSizeF(gras.pointSizeF() * 1.2);
        valeur->setFont(gras);
        valeur->setGeometry(px(gauche), px(990), px(1485), px(420));
        m_entetes[std::size_t(i)] = entete;
        m_valeurs[std::size_t(i)] = valeur;
    }
    for (const int x : {4500, 7500}) {
        auto* ligne = new QFrame(this);
        ligne->setFrameShape(QFrame::VLine);
        ligne->setGeometry(px(x) - 1, 0, 2, height());
    }
    connect(&m_logic, &StatVyl::shown, this, [this] {
        if (!isVisible())
            load();
        show();
        raise();
    });
    connect(&m_logic, &StatVyl::closed, this, &QWidget::hide);
    connect(&m_logic, &StatVyl::figuresChanged, this, &StatVylWindow::appliquerFigures);
}

void StatVylWindow::load()
{
    setWindowTitle(m_texts.ReadString(textids::kStatisticsTitle));
    for (int i = 0; i < StatVyl::kFigures; ++i)
        m_entetes[std::size_t(i)]->setText(m_texts.ReadString(kTextes[i]));
    appliquerFigures();
}

void StatVylWindow::appliquerFigures()
{
    for (int i = 0; i < StatVyl::kFigures; ++i)
        m_valeurs[std::size_t(i)]->setText(m_logic.figure(i));
}

void StatVylWindow::closeEvent(QCloseEvent* event)
{
    m_logic.fermer();
    event->accept();
}

} // namespace dalvora::agent
