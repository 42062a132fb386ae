#pragma once
// The pause-reason picker's logic (FormListePause): its rows, size, sort and column widths
// as last saved, and the pick of a reason, which sends it to the server (opcode 105) and
// moves the status bar's waiting blink to the meeting icon. The window holds the grid.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

namespace dalvora::foundation {
class ServerSender;
class Settings;
class SocketHolder;
} // namespace dalvora::foundation

namespace dalvora::agent {

class ConnectFRM;
class PauseReasons;
class StatusBarIcons;

struct LignePause {
    qint32 numero = 0; // the reason's position in TabMotifsPause
    QString libelle;
    QString code;      // decimal text
};

enum class OrdreTri { Aucun, Croissant, Decroissant };

class PausePicker : public QObject {
    Q_OBJECT
public:
    static constexpr int kColonnes = 3;
    static constexpr int kLargeurDesign = 3600; // twips
    static constexpr int kHauteurDesign = 3000;

    struct Services {
        const foundation::Settings& settings;
        ConnectFRM& agent;
        foundation::ServerSender& sender;
        const foundation::SocketHolder& socket;
        StatusBarIcons& icons;
        // The server's list: the picker fills itself when it is complete.
        const PauseReasons& reasons;
    };

    explicit PausePicker(Services services, QObject* parent = nullptr);

    // The server's reason list is complete: rows, size, sort and widths as last saved.
    void Remplir(const PauseReasons& reasons);

    const std::vector<LignePause>& lignes() const { return m_lignes; }
    int largeur() const { return m_largeur; }
    int hauteur() const { return m_hauteur; }
    QPoint position() const { return m_position; }
    // The grid's place in the window, twips.
    QRect grille() const { return m_grille; }
    int colonneTri() const { return m_colonneTri; }
    OrdreTri ordreTri() const { return m_ordre; }
    // A saved width (twips) of column n (1 to 3), 0 when none is to be applied.
    double largeurColonne(int n) const;
    bool isVisible() const { return m_visible; }

    // A click on the header of column c (1 to 3): the order of the sort key flips.
    void CliquerEntete(int colonne);
    // A click on a reason's row, with that row's own cells.
    void Choisir(const QString& libelle, const QString& code);
    // A resize of the window to width x height twips.
    void Redimensionner(int largeur, int hauteur);
    // The user changed the width of column n.
    void ColonneRedimensionnee(int colonne, double largeur);

    // Shown centred on the pointer (twips), kept inside the screen's top and left edges.
    void Afficher(QPoint pointeur);
    void Masquer();

Q_SIGNALS:
    void rempli();
    void triDemande(int colonne, bool croissant);
    void geometryChanged();
    void visibilityChanged(bool visible);

private:
    Services m_s;
    std::vector<LignePause> m_lignes;
    int m_largeur = kLargeurDesign;
    int m_hauteur = kHauteurDesign;
    QPoint m_position;
    QRect m_grille{0, 100, kLargeurDesign - 100, kHauteurDesign - 100};
    int m_colonneTri = 0;
    OrdreTri m_ordre = OrdreTri::Aucun;
    double m_largeursColonnes[kColonnes] = {0, 0, 0};
    bool m_visible = false;
};

} // namespace dalvora::agent
