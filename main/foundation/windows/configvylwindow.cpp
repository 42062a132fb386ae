/*
 * Draws the configuration dialog from the state held by ConfigVYL and hands the agent's actions
 * back to it. The constructor builds six pages whose boxes write what is typed or ticked straight
 * into the logic's fields, while the buttons call its click methods. When the logic emits changed,
 * refresh copies its state back to the widgets and mutes those whose signals could be taken for
 * the agent's choice. The logic also asks for the window to be shown or hidden. It must outlive
 * the window, because the widgets' handlers keep references into its fields.
 */
#include "foundation/windows/configvylwindow.h"
#include "foundation/waits.h"

#include "foundation/texts.h"
#include "foundation/windows/windowwaits.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

namespace dalvora::foundation {

namespace {

// Created without a parent: the layout that receives the label gives it one, and with it an owner.
// Plain text keeps Qt from reading markup into a caption.
QLabel* label(const QString& name, const QString& text)
{
    auto* l = new QLabel(text);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

QPushButton* button(const QString& name, const QString& text)
{
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QColor colourOf(BoxColour colour, const QWidget& box)
{
    switch (colour) {
    case BoxColour::White: return QColor(255, 255, 255);
    case BoxColour::LightGrey: return QColor(192, 192, 192);
    case BoxColour::ButtonFace: break;
    }
    // ButtonFace leaves the switch and takes the colour from the box's own palette, so it follows
    // the desktop theme where the two other colours are fixed.
    return box.palette().color(QPalette::Button);
}

// Without a caption the box alone follows the enabled mark, as for the telephone number, whose
// label stays enabled.
void drawBox(QLineEdit* edit, const ConfigControls::Box& box, QLabel* caption = nullptr)
{
    // QLineEdit::setText moves the cursor to the end, so equal text is left alone; otherwise a
    // refresh in the middle of typing would throw the cursor out of its place.
    if (edit->text() != box.text)
        edit->setText(box.text);
    edit->setEnabled(box.enabled);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, colourOf(box.colour, *edit));
    edit->setPalette(p);
    if (caption != nullptr)
        caption->setEnabled(box.enabled);
}

void setText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

// Gives the chosen path, or nullopt when the agent cancels or no file comes back. The description
// serves as the title and as the start of the filter: "Sound" gives "Sound (*.wav)".
std::optional<QString> WavFileDialog::chooseWav(const QString& description)
{
    QFileDialog dialog(nullptr, description, QString(), description + QStringLiteral(" (*.wav)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // value(0) gives an empty string for an empty list, so an accepted dialog without a file
    // counts as a cancel.
    if (runBox(waits::kWavFileDialog, dialog) != QDialog::Accepted || dialog.selectedFiles().value(0).isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().value(0);
}

ConfigVylWindow::ConfigVylWindow(ConfigVYL& logic, const Texts& t, QWidget* parent)
    : QWidget(parent, Qt::Window), m_logic(logic), m_waits(new WindowWaits(*this))
{
    setObjectName(QStringLiteral("ConfigVYL"));
    setWindowTitle(logic.caption());
    // Closing must not delete the window, since the logic can ask for it to be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("TabConfig"));
    m_tabs->setUsesScrollButtons(false); // every tab caption in sight
    // The order of these calls fixes the tab numbers that TabConfig_Click receives and that
    // refresh uses for tabAvailable and tab. A page inserted in the middle shifts the numbers of
    // those after it.
    m_tabs->addTab(serverPage(t), t.ReadString(textids::kServer));
    m_tabs->addTab(identityPage(t), t.ReadString(textids::kIdentity));
    m_tabs->addTab(displayPage(t), t.ReadString(textids::kDisplay));
    m_tabs->addTab(crmPage(t), t.ReadString(textids::kSettingsCustomerCard));
    m_tabs->addTab(warningsPage(t), t.ReadString(textids::kWarnings));
    m_tabs->addTab(queuesPage(t), t.ReadString(textids::kQueues));

    QPushButton* ok = button(QStringLiteral("CdeOk"), t.ReadString(textids::kOK));
    QPushButton* cancel = button(QStringLiteral("CdeAnnuler"), t.ReadString(textids::kCancel));
    QPushButton* about = button(QStringLiteral("CdePropos"), t.ReadString(textids::kAbout));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(about);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* page = new QVBoxLayout(this);
    page->addWidget(m_tabs);
    page->addLayout(buttons);

    // The lambda keeps this, which is sound because the button is a child of the window and goes
    // with it.
    connect(ok, &QPushButton::clicked, &m_logic, [this] { m_logic.CdeOk_Click(); });
    connect(cancel, &QPushButton::clicked, &m_logic, &ConfigVYL::CdeAnnuler_Click);
    connect(about, &QPushButton::clicked, &m_logic, &ConfigVYL::CdePropos_Click);
    // Connected after the pages are added: the first addTab already makes its page current and
    // emits currentChanged, which would reach the logic as a click.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) { m_logic.TabConfig_Click(tab); });
    connect(&m_logic, &ConfigVYL::changed, this, &ConfigVylWindow::refresh);
    connect(&m_logic, &ConfigVYL::showRequested, this, [this] {
        show();
        raise();
        activateWindow();
    });
    connect(&m_logic, &ConfigVYL::hideRequested, this, &QWidget::hide);
    // The pages start out empty or at their defaults; this first refresh gives them the logic's
    // values, and it needs every page built because it touches widgets of them all.
    refresh();
    // At least 520 pixels wide, with the height the layout asks for: a hint of 480 by 400 becomes
    // 520 by 400.
    resize(sizeHint().expandedTo(QSize(520, 0)));
}

// Ties a check box to its state both ways: a toggle writes ticked, and the pair kept in m_checks
// lets refresh draw ticked and enabled. The state is held by address, so it must neither move nor
// go before the window does.
QCheckBox* ConfigVylWindow::check(const QString& name, const QString& text, CheckState& state)
{
    auto* c = new QCheckBox(text);
    c->setObjectName(name);
    m_checks.emplace_back(c, &state);
    connect(c, &QCheckBox::toggled, this, [&state](bool on) { state.ticked = on; });
    return c;
}

QLineEdit* ConfigVylWindow::box(const QString& name, QString& text)
{
    auto* e = new QLineEdit;
    e->setObjectName(name);
    // textEdited is emitted for the agent's typing but not for setText, so what refresh draws is
    // not written back as an entry.
    connect(e, &QLineEdit::textEdited, this, [&text](const QString& typed) { text = typed; });
    return e;
}

QWidget* ConfigVylWindow::serverPage(const Texts& t)
{
    ConfigControls& k = m_logic.controls;
    auto* w = new QWidget;
    auto* form = new QFormLayout(w);
    m_nameServeur = box(QStringLiteral("NameServeur"), k.NameServeur);
    m_numSocket = box(QStringLiteral("NumSocket"), k.NumSocket);
    // Each 0 in the mask stands for an optional digit, so the box takes up to four digits and
    // nothing else.
    m_numSocket->setInputMask(QStringLiteral("0000"));
    m_numSocket->setMaximumWidth(80);
    form->addRow(label(QStringLiteral("LabNameServeur"), t.ReadString(textids::kCTIServer)), m_nameServeur);
    form->addRow(QString(), label(QStringLiteral("AideNameServeur"), t.ReadString(textids::kNameOrAddressOfCTI)));
    form->addRow(label(QStringLiteral("LabNumSocket"), t.ReadString(textids::kPort)), m_numSocket);
    form->addRow(QString(), label(QStringLiteral("AideNumSocket"), t.ReadString(textids::kTCPPortOfServerFour)));
    form->addRow(check(QStringLiteral("CheckSynchroTime"), t.ReadString(textids::kSetPCClockFromServer), k.CheckSynchroTime));
    QPushButton* defaults = button(QStringLiteral("CdeDéfautSocket"), t.ReadString(textids::kDefaultValues));
    connect(defaults, &QPushButton::clicked, &m_logic, &ConfigVYL::CdeDefautSocket_Click);
    form->addRow(QString(), defaults);
    return w;
}

QWidget* ConfigVylWindow::identityPage(const Texts& t)
{
    ConfigControls& k = m_logic.controls;
    auto* w = new QWidget;
    auto* form = new QFormLayout(w);
    m_numTelephone = box(QStringLiteral("NumTelephone"), k.NumTelephone.text);
    m_numTelephone->setMaxLength(ConfigVYL::kMaxTelephone);
    form->addRow(label(QStringLiteral("LabNumTelephone"), t.ReadString(textids::kSettingsExtension)), m_numTelephone);
    // The check box has no text of its own, because a QCheckBox does not wrap it; the label beside
    // it does.
    m_checkIdentification = check(QStringLiteral("CheckIdentification"), QString(), k.CheckIdentification);
    // Qt emits clicked after toggled, so the handler already finds the new tick in the state.
    // clicked does not follow from setChecked either, so a refresh does not run the handler.
    connect(m_checkIdentification, &QCheckBox::clicked, &m_logic, &ConfigVYL::CheckIdentification_Click);
    auto* identification = new QHBoxLayout;
    identification->addWidget(m_checkIdentification);
    identification->addWidget(label(QStringLiteral("LabCheck"), t.ReadString(textids::kAutomaticIdentificationAtStart)), 1);
    form->addRow(identification);
    m_nameBoite = box(QStringLiteral("NameBoite"), k.NameBoite.text);
    m_labNameBoite = label(QStringLiteral("LabNameBoite"), t.ReadString(textids::kIdentification));
    form->addRow(m_labNameBoite, m_nameBoite);
    m_motPasse = box(QStringLiteral("MotPasse"), k.MotPasse.text);
    m_motPasse->setEchoMode(QLineEdit::Password);
    m_motPasse->setMaxLength(ConfigVYL::kMaxCode);
    // Slots run in the order they were connected: box() has connected its own first, so the typed
    // code is already stored when MotPasse_Change runs.
    connect(m_motPasse, &QLineEdit::textEdited, &m_logic, &ConfigVYL::MotPasse_Change);
    m_labMotPasse = label(QStringLiteral("LabMotPasse"), t.ReadString(textids::kCode));
    form->addRow(m_labMotPasse, m_motPasse);
    m_confirm = box(QStringLiteral("ConfirmeMotPasse"), k.ConfirmeMotPasse.text);
    m_confirm->setEchoMode(QLineEdit::Password);
    m_labConfirm = label(QStringLiteral("LabConfirmeMotPasse"), t.ReadString(textids::kConfirmCode));
    form->addRow(m_labConfirm, m_confirm);
    form->addRow(label(QStringLiteral("LabAide1"), t.ReadString(textids::kCodeIsAskedTwiceWhen)));
    m_comboConnecttype = new QComboBox;
    m_comboConnecttype->setObjectName(QStringLiteral("ComboConnecttype"));
    // activated is emitted when the agent chooses, not on setCurrentIndex. k is itself a
    // reference, so the capture refers to the logic's controls and stays valid after this method
    // returns.
    connect(m_comboConnecttype, &QComboBox::activated, this, [&k](int index) { k.ComboConnecttype = index; });
    m_labConnectPause = label(QStringLiteral("LabConnectPause"), t.ReadString(textids::kStateAtLogIn));
    form->addRow(m_labConnectPause, m_comboConnecttype);
    return w;
}

QWidget* ConfigVylWindow::displayPage(const Texts& t)
{
    ConfigControls& k = m_logic.controls;
    auto* w = new QWidget;
    auto* page = new QVBoxLayout(w);
    page->addWidget(check(QStringLiteral("chekFileAttente"), t.ReadString(textids::kShowQueueWindows), k.chekFileAttente));
    page->addWidget(check(QStringLiteral("CheckAffSdaAppelé"), t.ReadString(textids::kShowCalledNumber), k.CheckAffSdaAppele));
    page->addWidget(check(QStringLiteral("CheckAffInfoSon"), t.ReadString(textids::kIncomingCallInformation), k.CheckAffInfoSon));
    page->addWidget(check(QStringLiteral("CheckAffSon"), t.ReadString(textids::kIncomingCallWindow), k.CheckAffSon));
    page->addWidget(check(QStringLiteral("CheckAffCom"), t.ReadString(textids::kCommunicationWindow), k.CheckAffCom));
    page->addWidget(check(QStringLiteral("CheckJournalAppelant"), t.ReadString(textids::kCallerJournal), k.CheckJournalAppelant));
    auto* frame = new QGroupBox(t.ReadString(textids::kRingSound));
    frame->setObjectName(QStringLiteral("FrameFileSon"));
    auto* sound = new QGridLayout(frame);
    QCheckBox* soundEntry = check(QStringLiteral("CheckSon"), t.ReadString(textids::kPlaySoundOnIncomingCall), k.CheckSon);
    connect(soundEntry, &QCheckBox::clicked, &m_logic, &ConfigVYL::CheckSon_Click);
    sound->addWidget(soundEntry, 0, 0, 1, 3);
    sound->addWidget(label(QStringLiteral("LabfileWav"), t.ReadString(textids::kFile)), 1, 0);
    m_fileWav = box(QStringLiteral("FileWav"), k.FileWav);
    sound->addWidget(m_fileWav, 1, 1);
    m_cdeFileSon = button(QStringLiteral("CdeFileSon"), QStringLiteral("…"));
    m_cdeFileSon->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_cdeFileSon->setText(QString());
    // The handler runs through m_waits because it can stay in the file dialog's own event loop,
    // during which the window may be asked to unload.
    connect(m_cdeFileSon, &QPushButton::clicked, this, [this] { m_waits->wait([this] { m_logic.CdeFileSon_Click(); }); });
    sound->addWidget(m_cdeFileSon, 1, 2);
    page->addWidget(frame);
    page->addStretch();
    return w;
}

QWidget* ConfigVylWindow::crmPage(const Texts& t)
{
    CrmLinkChoice& crm = m_logic.crm;
    auto* w = new QWidget;
    auto* page = new QVBoxLayout(w);
    m_listeInterfaceInfo = new QComboBox;
    m_listeInterfaceInfo->setObjectName(QStringLiteral("ListeInterfaceInfo"));
    // The kind is both the entry's position and its data, so the entries must be added in rising
    // order without gaps: refresh selects the entry by using crm.selected as a position.
    for (int kind = 0; kind < CrmLinkChoice::kKinds; ++kind)
        m_listeInterfaceInfo->addItem(crm.entryText(kind), kind);
    connect(m_listeInterfaceInfo, &QComboBox::activated, &m_logic, &ConfigVYL::ListeInterfaceInfo_Click);
    m_cdeDetails = button(QStringLiteral("CdeDétails"), t.ReadString(textids::kDetails));
    connect(m_cdeDetails, &QPushButton::clicked, &m_logic, &ConfigVYL::CdeDetails_Click);
    auto* choice = new QHBoxLayout;
    choice->addWidget(m_listeInterfaceInfo, 1);
    choice->addWidget(m_cdeDetails);
    page->addLayout(choice);

    auto* frame = new QGroupBox(t.ReadString(textids::kCardPopUp));
    frame->setObjectName(QStringLiteral("FrameMonteFiche"));
    auto* cards = new QVBoxLayout(frame);
    // Each row gives the object name, the text's number and the place in crm.options. The options
    // are found by that place, so the rows can change order without changing what a box sets.
    const struct {
        const char* name;
        int text;
        int card;
    } options[] = {{"CheckFicheOutlookRING", textids::kWhileRinging, CrmLinkChoice::kCardRing},
                   {"CheckFicheOutlookIN", textids::kOnIncomingCall, CrmLinkChoice::kCardIn},
                   {"CheckFicheOutlookOUT", textids::kOnOutgoingCall, CrmLinkChoice::kCardOut},
                   {"CheckFicheOutlookOUTAppelInterne", textids::kOnInternalCall, CrmLinkChoice::kCardInternal}};
    for (const auto& o : options)
        cards->addWidget(check(QString::fromUtf8(o.name), t.ReadString(o.text), crm.options[std::size_t(o.card)]));
    page->addWidget(frame);

    // The address box, its check box and the two buttons share one parent widget, so refresh shows
    // or hides them together with a single call.
    m_editor = new QWidget;
    auto* editor = new QGridLayout(m_editor);
    editor->setContentsMargins(0, 0, 0, 0);
    m_txtDetailUrl = box(QStringLiteral("TxtdetailUrl"), crm.TxtdetailUrl);
    editor->addWidget(m_txtDetailUrl, 0, 0, 1, 3);
    // Made by hand instead of through check(), since its state is a plain bool without an enabled
    // mark. It is therefore not in m_checks, and refresh draws it separately.
    m_checkCodeClient = new QCheckBox(t.ReadString(textids::kPassCustomerCode));
    m_checkCodeClient->setObjectName(QStringLiteral("CheckCodeClientForFiche"));
    connect(m_checkCodeClient, &QCheckBox::toggled, this, [&crm](bool on) { crm.CheckCodeClientForFiche = on; });
    editor->addWidget(m_checkCodeClient, 1, 0);
    QPushButton* keep = button(QStringLiteral("CdeValiderUrl"), t.ReadString(textids::kKeep));
    QPushButton* drop = button(QStringLiteral("CdeAnnulerUrl"), t.ReadString(textids::kDrop));
    connect(keep, &QPushButton::clicked, &m_logic, &ConfigVYL::CdeValiderUrl_Click);
    connect(drop, &QPushButton::clicked, &m_logic, &ConfigVYL::CdeAnnulerUrl_Click);
    editor->addWidget(keep, 1, 1);
    editor->addWidget(drop, 1, 2);
    page->addWidget(m_editor);
    page->addStretch();
    return w;
}

QWidget* ConfigVylWindow::warningsPage(const Texts& t)
{
    ConfigControls& k = m_logic.controls;
    auto* w = new QWidget;
    auto* page = new QVBoxLayout(w);
    QCheckBox* mv = check(QStringLiteral("CheckAvertirMV"), t.ReadString(textids::kWarnOfNewVoiceMessage), k.CheckAvertirMV);
    connect(mv, &QCheckBox::clicked, &m_logic, &ConfigVYL::CheckAvertirMV_Click);
    page->addWidget(mv);
    page->addWidget(
        check(QStringLiteral("CheckAvertirJournalAppellant"), t.ReadString(textids::kWarnOfMissedCall), k.CheckAvertirJournalAppellant));
    page->addWidget(check(QStringLiteral("CheckMasqueNumTel"), t.ReadString(textids::kApplyNumberMask), k.CheckMasqueNumTel));
    page->addSpacing(12);
    auto* place = new QHBoxLayout;
    place->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Emplacement des fenêtres par défaut")), 1);
    QPushButton* apply = button(QStringLiteral("Cde_Appliquer"), QStringLiteral("Appliquer"));
    // The position is read at the click, so it is where the agent has moved the window by then,
    // not where it stood when the page was built.
    connect(apply, &QPushButton::clicked, this, [this] { m_logic.Cde_Appliquer_Click(positionTwips()); });
    place->addWidget(apply);
    page->addLayout(place);
    page->addStretch();
    return w;
}

QWidget* ConfigVylWindow::queuesPage(const Texts& t)
{
    QueueDisplayChoice& k = m_logic.queues;
    using Option = QueueDisplayChoice::Option;
    auto* w = new QWidget;
    auto* page = new QVBoxLayout(w);
    page->addWidget(check(QStringLiteral("CheckAff_NbAttente"), t.ReadString(textids::kWaitingCallCount), k.CheckAff_NbAttente));
    page->addWidget(check(QStringLiteral("Check_aff_ACDAtt"), t.ReadString(textids::kCountPerQueue), k.Check_aff_ACDAtt));
    auto* frame = new QGroupBox(t.ReadString(textids::kQueuesDetailed));
    frame->setObjectName(QStringLiteral("FrameAttente"));
    auto* options = new QVBoxLayout(frame);
    // The three buttons end up in the same group box, and Qt makes radio buttons with a common
    // parent exclude one another, so no button group is needed.
    const auto option = [&](const char* name, int text, Option value) {
        auto* r = new QRadioButton(t.ReadString(text));
        r->setObjectName(QString::fromUtf8(name));
        // One choice toggles two buttons, the one that goes on and the one that goes off. Only the
        // first may write: going from SelectAcd to AllAcd stores AllAcd, whichever signal comes
        // first. value is captured by copy because it is a parameter of the enclosing lambda and
        // ends with it.
        connect(r, &QRadioButton::toggled, this, [&k, value](bool on) {
            if (on)
                k.option = value;
        });
        options->addWidget(r);
        return r;
    };
    m_selectAcd = option("Opt_Att_SelectACD", textids::kMyQueues, Option::SelectAcd);
    m_allAcd = option("Opt_Att_AllACD", textids::kAllQueues, Option::AllAcd);
    m_filtreAcd = option("opt_Att_FiltreACD", textids::kChosenQueues, Option::FiltreAcd);
    m_cdeFiltre = button(QStringLiteral("CdeFiltre"), t.ReadString(textids::kChoose));
    connect(m_cdeFiltre, &QPushButton::clicked, &m_logic, &ConfigVYL::CdeFiltre_Click);
    options->addWidget(m_cdeFiltre, 0, Qt::AlignLeft);
    page->addWidget(frame);
    page->addStretch();
    return w;
}

QPoint ConfigVylWindow::positionTwips() const
{
    // A twip is 1/1440 inch, so at 96 dots per inch a pixel is 15 twips and the position (100, 40)
    // is (1500, 600). For a top-level window pos() includes the frame.
    return platform::pixelsToTwips(pos(), logicalDpiX());
}

void ConfigVylWindow::unload()
{
    // The window goes with its logic, once that logic's handlers have returned.
    m_waits->unload([] {});
}

void ConfigVylWindow::closeEvent(QCloseEvent* event)
{
    // The title bar's close button is the Cancel button.
    event->ignore();
    // The ignored event leaves the window open; it disappears when the logic answers with
    // hideRequested.
    m_logic.CdeAnnuler_Click();
}

// Must be able to run at any moment, even while the agent is typing, since the logic's changed
// signal calls it directly. It therefore leaves equal texts alone and does not let its own drawing
// come back as input.
void ConfigVylWindow::refresh()
{
    const ConfigControls& k = m_logic.controls;
    const CrmLinkChoice& crm = m_logic.crm;
    // The blockers live until the method returns, so they also cover the radio buttons and the tab
    // change at its end. Without them setCurrentIndex on the tabs would call TabConfig_Click as if
    // the agent had clicked. The page still changes, because the tab bar inside the tab widget is
    // not muted.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QObject* o : std::initializer_list<QObject*>{m_tabs, m_comboConnecttype, m_listeInterfaceInfo, m_selectAcd,
                                                      m_allAcd, m_filtreAcd})
        quiet.push_back(std::make_unique<QSignalBlocker>(o));

    // These boxes are not muted: toggled writes back the value just read from the same state,
    // which changes nothing.
    for (auto& [box, state] : m_checks) {
        box->setChecked(state->ticked);
        box->setEnabled(state->enabled);
    }
    setText(m_nameServeur, k.NameServeur);
    setText(m_numSocket, k.NumSocket);
    drawBox(m_numTelephone, k.NumTelephone);
    drawBox(m_nameBoite, k.NameBoite, m_labNameBoite);
    drawBox(m_motPasse, k.MotPasse, m_labMotPasse);
    drawBox(m_confirm, k.ConfirmeMotPasse, m_labConfirm);
    QStringList items;
    for (int i = 0; i < m_comboConnecttype->count(); ++i)
        items << m_comboConnecttype->itemText(i);
    // The list is refilled only when its entries differ, so an unchanged one is not cleared at
    // each refresh.
    if (items != k.ComboConnecttypeItems) {
        m_comboConnecttype->clear();
        m_comboConnecttype->addItems(k.ComboConnecttypeItems);
    }
    // Comes after the refill, which leaves the first entry current: with a stored choice of 1,
    // addItems selects 0 and this line then selects 1.
    m_comboConnecttype->setCurrentIndex(k.ComboConnecttype);
    m_comboConnecttype->setEnabled(k.ComboConnecttypeEnabled);
    m_labConnectPause->setEnabled(k.ComboConnecttypeEnabled);
    setText(m_fileWav, k.FileWav);
    m_fileWav->setEnabled(k.FileWavEnabled);
    m_cdeFileSon->setEnabled(k.FileWavEnabled);

    m_listeInterfaceInfo->setCurrentIndex(crm.selected);
    m_cdeDetails->setVisible(crm.detailsVisible);
    m_editor->setVisible(crm.editorVisible);
    setText(m_txtDetailUrl, crm.TxtdetailUrl);
    {
        // Muted just for this block, so that drawing the stored value does not run the handler
        // that stores it.
        const QSignalBlocker code(m_checkCodeClient);
        m_checkCodeClient->setChecked(crm.CheckCodeClientForFiche);
    }

    const QueueDisplayChoice& queues = m_logic.queues;
    using Option = QueueDisplayChoice::Option;
    // Qt refuses to untick the ticked button of an exclusive group, so going from SelectAcd to
    // AllAcd this first call has no effect; ticking m_allAcd on the next line is what unticks
    // m_selectAcd.
    m_selectAcd->setChecked(queues.option == Option::SelectAcd);
    m_allAcd->setChecked(queues.option == Option::AllAcd);
    m_filtreAcd->setChecked(queues.option == Option::FiltreAcd);
    m_cdeFiltre->setVisible(queues.CdeFiltreVisible);

    // Before the current tab is set, because Qt moves to another tab when the current one is
    // disabled. If tab 0 is current and becomes unavailable while k.tab is 2, Qt may pass through
    // tab 1, and the next statement then settles on 2.
    for (int tab = 0; tab < ConfigVYL::kTabs; ++tab)
        m_tabs->setTabEnabled(tab, k.tabAvailable[std::size_t(tab)]);
    m_tabs->setCurrentIndex(k.tab);
    // Disabling the window greys all its children, but Qt remembers which were disabled on their
    // own, so enabling it again brings back the marks set above.
    setEnabled(k.enabled);
}

} // namespace dalvora::foundation
