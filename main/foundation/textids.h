#pragma once
// Every numbered text the program asks the dictionary for (Texts::ReadString), each named
// once. The code uses these names, never bare numbers; the dictionary test checks that each
// of them, and each number of the ranges below, has its wording in the five languages of
// the shipped dictionary (data/ship/VYL.lg). A new text is added here and in VYL.lg.
//
// Each entry: the name, the number, and the French wording as a reminder.

// clang-format off
#define DALVORA_TEXT_IDS(X) \
    X(kLanguageMenu,                          1) /* Langue */ \
    X(kOK,                                   10) /* OK */ \
    X(kClose,                                11) /* Fermer */ \
    X(kContinue,                             12) /* Continuer */ \
    X(kCancel,                               13) /* Annuler */ \
    X(kStop,                                 14) /* Arrêter */ \
    X(kPasteNumber,                          16) /* Coller le numéro */ \
    X(kTryAgain,                             17) /* Essayer */ \
    X(kHelp,                                 18) /* Aide */ \
    X(kMainCaption,                         100) /* Dalvora */ \
    X(kDeletingMessage,                     134) /* Suppression d'un message */ \
    X(kDeleteMessageQuestion,               135) /* Voulez-vous supprimer ce message ? */ \
    X(kCannotDelete,                        137) /* Suppression impossible */ \
    X(kUnheardCannotBeDeleted,              138) /* Un message non écouté ne peut pas être supprimé. */ \
    X(kCannotArchive,                       140) /* Archivage impossible */ \
    X(kUnheardCannotBeArchived,             141) /* Un message non écouté ne peut pas être archivé. */ \
    X(kCannotRedirect,                      143) /* Redirection impossible */ \
    X(kUnheardCannotBeRedirected,           144) /* Un message non écouté ne peut pas être redirigé. */ \
    X(kNoVoiceMailNumberIs,                 145) /* Aucun numéro de messagerie vocale n'est défini. */ \
    X(kVoiceMailIsNotAvailable,             146) /* La messagerie vocale n'est pas disponible pour un superviseu */ \
    X(kMailboxCodeTitle,                    150) /* Code de la boîte vocale */ \
    X(kCurrentCodeIsWrong,                  151) /* Le code actuel est inexact. */ \
    X(kSubscriberList,                      160) /* Liste des abonnés */ \
    X(kSubscriberListHasNotArrived,         161) /* La liste des abonnés n'est pas arrivée. */ \
    X(kListShownIsLastOne,                  162) /* La liste affichée est la dernière reçue. */ \
    X(kChoosingMailbox,                     164) /* Choix d'une boîte vocale */ \
    X(kSelectSubscriberInList,              165) /* Sélectionnez un abonné dans la liste. */ \
    X(kDiscardMessage,                      166) /* Abandon du message */ \
    X(kDiscardMessageQuestion,              167) /* Voulez-vous abandonner ce message ? */ \
    X(kInformation,                         169) /* Information */ \
    X(kPickUpAndClickOK,                    170) /* Décrochez et cliquez sur OK pour enregistrer l'annonce, */ \
    X(kGreetingThenStop,                    171) /* puis sur Arrêter à la fin. */ \
    X(kRecordingGreeting,                   172) /* Enregistrement de l'annonce en cours... */ \
    X(kVoiceMailIsCallingYour,              190) /* La messagerie appelle votre poste : décrochez. */ \
    X(kYourSetIsBusy,                       191) /* Votre poste est occupé. */ \
    X(kYourSetDoesNotAnswer,                192) /* Votre poste ne répond pas. */ \
    X(kYouDidNotPickUp,                     193) /* Vous n'avez pas décroché votre poste. */ \
    X(kVoiceMailDidNotCall,                 194) /* La messagerie n'a pas appelé votre poste. */ \
    X(kLoginAcceptedByServer,               195) /* Connexion acceptée par le serveur. */ \
    X(kServerSentNoProfileFor,              196) /* Le serveur n'a envoyé aucun profil pour ce poste. */ \
    X(kDefaultSettingsApply,                197) /* Les réglages par défaut sont appliqués. */ \
    X(kParkCall,                            198) /* Parquer l'appel */ \
    X(kPark,                                199) /* Parquer */ \
    X(kDirectory,                           200) /* Répertoire */ \
    X(kDirectoryTools,                      201) /* Outils */ \
    X(kSort,                                202) /* Trier */ \
    X(kDirectoryDelete,                     203) /* Supprimer */ \
    X(kCompany,                             204) /* Société */ \
    X(kDirectoryName,                       205) /* Nom */ \
    X(kDirectoryFirstName,                  206) /* Prénom */ \
    X(kDirectNumber,                        207) /* Tél. direct */ \
    X(kCompanyNumber,                       208) /* Tél. entreprise */ \
    X(kMobile,                              209) /* Mobile */ \
    X(kAdd,                                 210) /* Ajouter */ \
    X(kDirectoryCancel,                     211) /* Annuler */ \
    X(kDirectoryNewContact,                 212) /* Nouveau contact */ \
    X(kDeleteSelectedContacts,              213) /* Supprimer les contacts sélectionnés */ \
    X(kDial,                                214) /* Numéroter */ \
    X(kRedirection,                         215) /* Redirection */ \
    X(kCallFiltering,                       216) /* Filtrage des appels */ \
    X(kCallForwarding,                      217) /* Renvoi d'appels */ \
    X(kDoNotDisturbOn,                      218) /* Ne pas déranger : activer */ \
    X(kDoNotDisturbOff,                     219) /* Ne pas déranger : désactiver */ \
    X(kCommunications,                      220) /* Communications */ \
    X(kCustomerCard,                        221) /* Fiche client */ \
    X(kHold,                                222) /* Attente */ \
    X(kPutCallOnHold,                       223) /* Mettre l'appel en attente */ \
    X(kSwitchBetweenTwoCalls,               224) /* Basculer entre les deux appels */ \
    X(kSwap,                                225) /* Va-et-vient */ \
    X(kConferenceWithHeldCall,              226) /* Conférence avec l'appel en attente */ \
    X(kConferenceButton,                    227) /* Conférence */ \
    X(kHangUpCall,                          228) /* Raccrocher l'appel */ \
    X(kHangUp,                              229) /* Raccrocher */ \
    X(kAbandonDialling,                     230) /* Abandonner la numérotation */ \
    X(kAbandon,                             231) /* Abandon */ \
    X(kOpenDialPad,                         232) /* Ouvrir le clavier */ \
    X(kDialPad,                             233) /* Clavier */ \
    X(kAnswerCall,                          234) /* Répondre à l'appel */ \
    X(kAnswerButton,                        235) /* Répondre */ \
    X(kRedirectCallToAnotherNumber,         236) /* Rediriger l'appel vers un autre numéro */ \
    X(kRedirect,                            237) /* Rediriger */ \
    X(kPassCallToSecretary,                 238) /* Passer l'appel au secrétariat */ \
    X(kSecretary,                           239) /* Secrétariat */ \
    X(kSendCallToVoiceMail,                 240) /* Envoyer l'appel vers la messagerie */ \
    X(kVoiceMailButton,                     241) /* Messagerie */ \
    X(kRetrieveHeldCall,                    242) /* Reprendre l'appel en attente */ \
    X(kRetrieve,                            243) /* Reprendre */ \
    X(kTransferCall,                        244) /* Transférer l'appel */ \
    X(kTransfer,                            245) /* Transférer */ \
    X(kCodeIsAskedTwiceWhen,                247) /* Le code est demandé deux fois quand il change. */ \
    X(kNewCardForUnknownCaller,             248) /* Fiche automatique pour un appelant inconnu */ \
    X(kDialPadCall,                         251) /* Appeler */ \
    X(kClearNumber,                         252) /* Effacer le numéro */ \
    X(kRedial,                              253) /* Rappeler le dernier numéro */ \
    X(kDialPadDirectory,                    254) /* Répertoire */ \
    X(kDialPadFilteringRules,               255) /* Règles de filtrage */ \
    X(kDialPadDoNotDisturb,                 256) /* Ne pas déranger */ \
    X(kFold,                                257) /* Replier */ \
    X(kForwardSet,                          258) /* Renvoi du poste */ \
    X(kEndDoNotDisturb,                     260) /* Fin de ne pas déranger */ \
    X(kUnfold,                              261) /* Déplier */ \
    X(kDialPadCallTab,                      262) /* Appel */ \
    X(kSpeedDial,                           263) /* Numéro abrégé */ \
    X(kPresetRedirectionNumber,             265) /* Numéro de redirection prédéfini */ \
    X(kLabel,                               266) /* Libellé */ \
    X(kTelephone,                           267) /* Téléphone */ \
    X(kPresetOK,                            268) /* OK */ \
    X(kPresetCancel,                        269) /* Annuler */ \
    X(kQualification,                       273) /* Qualification */ \
    X(kConfirm,                             274) /* Valider */ \
    X(kACDGroups,                           276) /* Groupes ACD */ \
    X(kReceiveACDCalls,                     277) /* Réception des appels ACD */ \
    X(kCampaignCard,                        280) /* Fiche campagne */ \
    X(kAbort,                               281) /* Abandonner */ \
    X(kAccept,                              282) /* Accepter */ \
    X(kReschedule,                          283) /* Replanifier */ \
    X(kExtensionFree,                       287) /* Poste libre */ \
    X(kExtensionBusy,                       288) /* Poste occupé */ \
    X(kAlways,                              289) /* Toujours */ \
    X(kFilteringRules,                      290) /* Règles de filtrage */ \
    X(kRules,                               291) /* Règles */ \
    X(kExceptions,                          292) /* Exceptions */ \
    X(kFilteringTools,                      293) /* Outils */ \
    X(kFilteringDelete,                     294) /* Supprimer */ \
    X(kFilteringTelephone,                  295) /* Téléphone */ \
    X(kFilteringDestination,                296) /* Destination */ \
    X(kCondition,                           297) /* Condition */ \
    X(kAtOnce,                              298) /* Immédiat */ \
    X(kDelaySeconds,                        299) /* Délai (s) */ \
    X(kFilteringComment,                    300) /* Commentaire */ \
    X(kFilteringClose,                      301) /* Fermer */ \
    X(kApplyNumberMask,                     302) /* Appliquer le masque de numérotation */ \
    X(kNewContact,                          305) /* Nouveau contact */ \
    X(kContactTelephone,                    306) /* Téléphone : */ \
    X(kAddressBookOfContact,                307) /* Carnet d'adresses du contact */ \
    X(kCreate,                              308) /* Créer */ \
    X(kSubscribers,                         310) /* Abonnés */ \
    X(kRedirectTo,                          311) /* Rediriger vers */ \
    X(kUseThisPresetNumber,                 312) /* Utiliser ce numéro prédéfini */ \
    X(kRescheduleCall,                      315) /* Replanifier l'appel */ \
    X(kStartOfRange,                        316) /* Début de plage */ \
    X(kEndOfRange,                          317) /* Fin de plage */ \
    X(kAboutDalvora,                        325) /* À propos de Dalvora */ \
    X(kVersion,                             326) /* Version */ \
    X(kAboutProductName,                    327) /* Dalvora */ \
    X(kDesktopForCallCentreAgents,          329) /* Poste de travail des agents du centre d'appels */ \
    X(kCopyrightVelmor,                     330) /* Copyright © Velmor */ \
    X(kCopyrightNotice,                     331) /* Ce programme est protégé par la loi sur le droit d'auteur et */ \
    X(kAboutClose,                          332) /* Fermer */ \
    X(kSystemInfo,                          333) /* Infos système... */ \
    X(kAnswer,                              335) /* Répondre */ \
    X(kRedirectToNumber,                    336) /* Rediriger vers un numéro */ \
    X(kSendToVoiceMail,                     337) /* Envoyer vers la messagerie */ \
    X(kSendToSecretary,                     338) /* Envoyer vers le secrétariat */ \
    X(kStationSetUp,                        340) /* Installation du poste */ \
    X(kMailboxNumber,                       341) /* N° de boîte vocale */ \
    X(kExtensionNumber,                     342) /* N° de poste */ \
    X(kName,                                343) /* Nom */ \
    X(kFirstName,                           344) /* Prénom */ \
    X(kForwardingCallKind,                  346) /* Type d'appels */ \
    X(kOnNoAnswer,                          347) /* Sur non-réponse */ \
    X(kImmediate,                           348) /* Immédiat */ \
    X(kOnBusy,                              349) /* Sur occupation */ \
    X(kExtensionForwarding,                 350) /* Renvoi du poste */ \
    X(kForwarding,                          351) /* Type de renvoi */ \
    X(kForwardingDestination,               352) /* Destinataire */ \
    X(kToVoiceMail,                         353) /* Vers la messagerie vocale */ \
    X(kPauseWhileForwarded,                 354) /* Pause pendant le renvoi */ \
    X(kForwardingPersonalPause,             355) /* Pause personnelle */ \
    X(kForwardingAdministrativePause,       356) /* Pause administrative */ \
    X(kForwardingOK,                        357) /* OK */ \
    X(kForwardingCancel,                    358) /* Annuler */ \
    X(kForwardingName,                      359) /* Nom */ \
    X(kForwardingNumber,                    360) /* Numéro */ \
    X(kInternalCalls,                       361) /* Appels internes */ \
    X(kExternalCalls,                       362) /* Appels externes */ \
    X(kAllCalls,                            363) /* Tous les appels */ \
    X(kDestinationMustBeNumber,             364) /* Le destinataire doit être un numéro. */ \
    X(kExtensionForwardingDestination,      365) /* Renvoi du poste */ \
    X(kDemonstrationMode,                   371) /* Mode démonstration */ \
    X(kYourExtensionIsNotSet,               372) /* Le numéro de votre poste n'est pas renseigné. */ \
    X(kEnterItInSettings,                   373) /* Indiquez-le dans la configuration. */ \
    X(kVoiceMail,                           374) /* Messagerie vocale */ \
    X(kStatisticsTitle,                     375) /* Statistiques */ \
    X(kCallsHandled,                        376) /* Appels traités */ \
    X(kAverageTalkTime,                     378) /* Durée moyenne de communication */ \
    X(kTotalTalkTime,                       379) /* Durée cumulée de communication */ \
    X(kAverageWrapUpTime,                   380) /* Durée moyenne de post-traitement */ \
    X(kTotalWrapUpTime,                     381) /* Durée cumulée de post-traitement */ \
    X(kTotalUnavailability,                 382) /* Indisponibilité cumulée */ \
    X(kCurrentCalls,                        383) /* Communications en cours */ \
    X(kEnterMailboxNumber,                  384) /* Indiquez le numéro de boîte vocale */ \
    X(kMaximizer,                           389) /* Maximizer */ \
    X(kNoSoundOutputIsAvailable,            390) /* Aucune sortie son n'est disponible sur ce poste. */ \
    X(kSound,                               391) /* Son */ \
    X(kSoundFiles,                          392) /* Fichiers son */ \
    X(kConfigurationHasChanged,             393) /* La configuration a changé. */ \
    X(kReconnectNowQuestion,                394) /* Voulez-vous vous reconnecter au serveur maintenant ? */ \
    X(kError,                               395) /* Erreur */ \
    X(kNone,                                396) /* Aucune */ \
    X(kOutlookContacts,                     397) /* Contacts Outlook */ \
    X(kGoldMine,                            398) /* GoldMine */ \
    X(kServiceCenter,                       399) /* ServiceCenter */ \
    X(kMailboxNameIsEmptyOr,                400) /* Le nom de la boîte vocale est vide ou incorrect. */ \
    X(kServerNameIsEmpty,                   401) /* Le nom du serveur est vide. */ \
    X(kServerPortMustHaveFour,              402) /* Le port du serveur doit comporter quatre chiffres. */ \
    X(kConfirmationDoesNotMatchCode,        403) /* La confirmation ne correspond pas au code. */ \
    X(kExtensionMustBeNumber,               404) /* Le numéro de poste doit être numérique */ \
    X(kEnterNameOfCTIServer,                405) /* Indiquez le nom du serveur CTI */ \
    X(kEnterYourNameAndFirst,               406) /* Indiquez votre nom et votre prénom */ \
    X(kMailboxNumberMustBeNumber,           407) /* Le numéro de boîte vocale doit être numérique */ \
    X(kDoNotDisturbIsOn,                    408) /* Le mode Ne pas déranger est actif : désactivez-le avant de v */ \
    X(kDoNotDisturb,                        409) /* Ne pas déranger */ \
    X(kDalvoraStartsInDemonstrationMode,    411) /* Dalvora démarre en mode démonstration : aucun serveur CTI n' */ \
    X(kServiceCenterIsNotAnsweringStart,    412) /* ServiceCenter ne répond pas. Lancez-le puis cliquez sur Essa */ \
    X(kFor,                                 413) /* pour */ \
    X(kGoldMineIsNotAnsweringStart,         414) /* GoldMine ne répond pas. Lancez-le puis cliquez sur Essayer. */ \
    X(kCalling,                             415) /* Appel en cours */ \
    X(kRingingAtOtherEnd,                   416) /* Sonne chez le correspondant */ \
    X(kConnected,                           417) /* Communication */ \
    X(kCallStateCall,                       418) /* Appel */ \
    X(kCallStateCallFrom,                   419) /* Appel de */ \
    X(kQueued,                              420) /* En file */ \
    X(kOnHold,                              421) /* En garde */ \
    X(kMusicOnHold,                         422) /* Musique */ \
    X(kCallStateConference,                 423) /* Conférence */ \
    X(kTalkingWithColleagueClickTo,         424) /* En communication avec le collègue : cliquer pour raccrocher */ \
    X(kDataTransfer,                        425) /* Transfert de données */ \
    X(kDataToSendWithCall,                  426) /* Données à transmettre avec l'appel : */ \
    X(kSystemInformationIsUnavailableAt,    430) /* Les informations système ne sont pas disponibles actuellemen */ \
    X(kApplicationLevel,                    431) /* Niveau application */ \
    X(kCSTALevel,                           432) /* Niveau CSTA */ \
    X(kTraceIncomingCall,                   433) /* Appel entrant */ \
    X(kIncomingCallWithCustomerCode,        434) /* Appel entrant avec code client */ \
    X(kCustomerCode,                        435) /* Code client : */ \
    X(kCalled,                              436) /* Appelé : */ \
    X(kTraceCallReference,                  437) /* Référence d'appel : */ \
    X(kTraceCaller,                         438) /* Appelant : */ \
    X(kCallResultInProgress,                439) /* En cours */ \
    X(kCallResultBusy,                      440) /* Occupé */ \
    X(kCallResultAnswered,                  441) /* Réponse */ \
    X(kCallResultRefused,                   442) /* Refusé */ \
    X(kCallResultEndOfConversation,         443) /* Fin de communication */ \
    X(kCallResultEndOfCall,                 444) /* Fin d'appel */ \
    X(kTraceCallerJournal,                  445) /* Journal de l'appelant */ \
    X(kConversationWithCustomerCode,        446) /* Communication avec code client */ \
    X(kCallConnected,                       447) /* Appel en communication */ \
    X(kConversationEnded,                   448) /* Communication terminée */ \
    X(kIdentificationRequest,               449) /* Demande d'identification */ \
    X(kCallResult,                          450) /* Résultat d'appel */ \
    X(kOtherParty,                          451) /* Correspondant : */ \
    X(kNumberCalled,                        452) /* Numéro appelé : */ \
    X(kAcdStateLoggedOut,                   454) /* Agent en logout */ \
    X(kAcdStateFree,                        455) /* Agent libre */ \
    X(kAcdStateBusy,                        456) /* Agent occupé */ \
    X(kAcdStateDisconnected,                457) /* Agent déconnecté */ \
    X(kAcdStateComputerWork,                458) /* Agent en traitement informatique */ \
    X(kAcdStateRinging,                     459) /* Agent en sonnerie */ \
    X(kAcdStateLoggedOn,                    460) /* Agent connecté */ \
    X(kAcdStatePersonalBreak,               461) /* Agent en pause personnelle */ \
    X(kAcdStateAdministrativeBreak,         462) /* Agent en pause administrative */ \
    X(kTraceState,                          463) /* Etat : */ \
    X(kDiallerCall,                         464) /* Appel de l'automate */ \
    X(kCampaignType,                        465) /* Type de campagne : */ \
    X(kCampaignName,                        466) /* Nom de campagne : */ \
    X(kTraceDiallerNumber,                  467) /* Numéro : */ \
    X(kTraceInformation,                    468) /* Informations : */ \
    X(kAgentACDState,                       469) /* Etat ACD de l'agent */ \
    X(kApplicationConnected,                470) /* Application connectée */ \
    X(kApplicationDisconnected,             471) /* Application déconnectée */ \
    X(kCallCustomer,                        472) /* Appel d'un client */ \
    X(kTraceNumber,                         473) /* Numéro : */ \
    X(kIdentificationOfCall,                474) /* Identification d'un appel */ \
    X(kTraceCommandCallReference,           475) /* Référence d'appel : */ \
    X(kTraceName,                           476) /* Nom : */ \
    X(kTraceFirstName,                      477) /* Prénom : */ \
    X(kTraceCompany,                        478) /* Société : */ \
    X(kDDERegistration,                     479) /* Inscription DDE */ \
    X(kDDEApplication,                      480) /* Application DDE : */ \
    X(kDDETopic,                            481) /* Sujet DDE : */ \
    X(kEventLevel,                          482) /* Niveau des événements */ \
    X(kLevel,                               483) /* Niveau : */ \
    X(kOutboundCall,                        485) /* Appel sortant */ \
    X(kDay,                                 486) /* Jour : */ \
    X(kFrom,                                487) /* De : */ \
    X(kTo,                                  488) /* À : */ \
    X(kTraceQualification,                  489) /* Qualification : */ \
    X(kCallType,                            490) /* Type d'appel : */ \
    X(kCampaign,                            491) /* Campagne : */ \
    X(kSupervisedAgent,                     492) /* Agent supervisé */ \
    X(kOtherApplicationAskedForData,        493) /* L'application a demandé des données dans un format inconnu. */ \
    X(kOtherApplicationWentOnWith,          494) /* L'application a poursuivi une liaison fermée. */ \
    X(kAllDDELinksAreIn,                    495) /* Toutes les liaisons DDE sont utilisées. */ \
    X(kDataSentWasRefused,                  496) /* Les données envoyées ont été refusées. */ \
    X(kNotEnoughMemoryForDDE,               497) /* Mémoire insuffisante pour la liaison DDE. */ \
    X(kVoiceMailRefusedToCall,              498) /* La messagerie a refusé l'appel de votre poste. */ \
    X(kCallCaption,                         500) /* Appel */ \
    X(kCallFor,                             502) /* Appel pour */ \
    X(kIncomingCall,                        503) /* Appel entrant */ \
    X(kInvalidTimeInWindow,                 505) /* Horaire invalide pour la plage */ \
    X(kWindow,                              506) /* La plage */ \
    X(kOverlap,                             507) /* se chevauchent. */ \
    X(kAndWindow,                           508) /* et la plage */ \
    X(kLinkToCTIServerIs,                   509) /* La liaison avec le serveur CTI est interrompue. */ \
    X(kDoYouWantToReconnect,                510) /* Voulez-vous vous reconnecter ? */ \
    X(kLostCallToCallBack,                  513) /* Appel perdu à rappeler */ \
    X(kCallBackNumber,                      514) /* Numéro : */ \
    X(kAutomaticCallBackIn,                 516) /* Rappel automatique dans */ \
    X(kShownForAnother,                     517) /* Présentation encore */ \
    X(kSeconds,                             518) /* secondes */ \
    X(kRescheduleCallBack,                  519) /* Replanifier le rappel */ \
    X(kCallCallerBack,                      522) /* Rappeler l'appelant */ \
    X(kYourTelephoneIsForwarded,            523) /* Votre poste est renvoyé. */ \
    X(kForwardedVoiceMail,                  524) /* Messagerie vocale */ \
    X(kYourTelephoneIsOnDo,                 525) /* Votre poste est en renvoi administratif : la messagerie ne p */ \
    X(kCancelForwardingToListenTo,          526) /* Annulez le renvoi pour écouter ou enregistrer un message. */ \
    X(kAway,                                528) /* Absence */ \
    X(kGreetingMeeting,                     529) /* Réunion */ \
    X(kFreeGreeting,                        530) /* Annonce libre */ \
    X(kHolidays,                            531) /* Congés */ \
    X(kSampleGreeting,                      533) /* Exemple d'annonce */ \
    X(kCancelForwarding,                    540) /* Annuler le renvoi */ \
    X(kForwardAllCallsTo,                   541) /* Renvoi immédiat de tous les appels vers */ \
    X(kForwardExternalCallsTo,              542) /* Renvoi immédiat des appels externes vers */ \
    X(kForwardInternalCallsTo,              543) /* Renvoi immédiat des appels internes vers */ \
    X(kForwardAllCallsWhenBusy,             544) /* Renvoi sur occupation de tous les appels vers */ \
    X(kForwardExternalCallsWhenBusy,        545) /* Renvoi sur occupation des appels externes vers */ \
    X(kForwardInternalCallsWhenBusy,        546) /* Renvoi sur occupation des appels internes vers */ \
    X(kForwardAllCallsOnNo,                 547) /* Renvoi sur non-réponse de tous les appels vers */ \
    X(kForwardExternalCallsOnNo,            548) /* Renvoi sur non-réponse des appels externes vers */ \
    X(kForwardInternalCallsOnNo,            549) /* Renvoi sur non-réponse des appels internes vers */ \
    X(kCallBack,                            550) /* Rappeler */ \
    X(kCallHistoryTitle,                    551) /* Journal des appels */ \
    X(kAddToDirectory,                      552) /* Ajouter au répertoire */ \
    X(kDeleteSelectedCallsQuestion,         553) /* Supprimer les appels sélectionnés ? */ \
    X(kPurgeHistory,                        554) /* Purger le journal */ \
    X(kDeleteSelectedCalls,                 556) /* Supprimer les appels sélectionnés */ \
    X(kChooseNumberOfGreetingTo,            660) /* Choisissez le numéro de l'annonce à écouter ou à enregistrer */ \
    X(kPlayButtonPlaysGreetingOn,           661) /* Le bouton Écouter fait entendre l'annonce sur votre poste. */ \
    X(kRecordButtonRecordsNewGreeting,      662) /* Le bouton Enregistrer enregistre une nouvelle annonce. */ \
    X(kSpeakAfterClickingOKThen,            663) /* Parlez après avoir cliqué sur OK, puis cliquez sur Arrêter. */ \
    X(kGreetingMenuChoosesActiveGreeting,   664) /* Le menu Annonce d'accueil choisit l'annonce active. */ \
    X(kShowAllCalls,                        667) /* Afficher tous les appels */ \
    X(kShowTodaysCalls,                     668) /* Afficher les appels du jour */ \
    X(kCallHistory,                         669) /* Journal des appels */ \
    X(kKind,                                670) /* Type */ \
    X(kDate,                                671) /* Date */ \
    X(kHistoryNumber,                       672) /* Numéro */ \
    X(kCorrespondent,                       673) /* Correspondant */ \
    X(kOutgoing,                            674) /* Sortant */ \
    X(kIncoming,                            675) /* Entrant */ \
    X(kTransferred,                         676) /* Transféré */ \
    X(kRetrieved,                           677) /* Repris */ \
    X(kDuration,                            678) /* Durée */ \
    X(kMissed,                              679) /* Perdu */ \
    X(kHistoryPurge,                        680) /* Purge du journal */ \
    X(kPurgeDelete,                         681) /* Supprimer */ \
    X(kCallsBeforeToday,                    682) /* Les appels avant aujourd'hui */ \
    X(kCallsOlderThan,                      683) /* Les appels de plus de */ \
    X(kDays,                                684) /* jours */ \
    X(kEveryCall,                           685) /* Tous les appels */ \
    X(kCallHistoryHasGrownLarge,            686) /* Le journal des appels est volumineux : purgez les appels anc */ \
    X(kCallerJournal,                       687) /* Journal des appelants */ \
    X(kStateAtLogIn,                        688) /* État à la connexion */ \
    X(kAutomaticWithdrawal,                 689) /* Retrait automatique */ \
    X(kIAmAvailable,                        690) /* Je suis disponible */ \
    X(kCallPresentedToYouWas,               691) /* Un appel qui vous était présenté n'a pas été décroché : vous */ \
    X(kLineName,                            692) /* Nom de ligne */ \
    X(kEnterLineName,                       693) /* Indiquez le nom de ligne */ \
    X(kClickButtonToBeAvailable,            694) /* Cliquez sur le bouton pour redevenir disponible. */ \
    X(kDialler,                             695) /* Automate */ \
    X(kStationLeft,                         696) /* Poste quitté */ \
    X(kYouMovedAwayFromStation,             697) /* Vous vous êtes éloigné du poste : vous avez été déconnecté a */ \
    X(kIAmBack,                             698) /* Je suis de retour */ \
    X(kSupervision,                         704) /* Supervision */ \
    X(kSupervisionTitle,                    705) /* Supervision */ \
    X(kAvailable,                           706) /* Disponible */ \
    X(kBoardBusy,                           707) /* Occupé */ \
    X(kBoardAdministrativePause,            708) /* Pause administrative */ \
    X(kBoardPersonalPause,                  709) /* Pause personnelle */ \
    X(kAbsent,                              710) /* Absent */ \
    X(kBoardConfiguration,                  711) /* Configuration */ \
    X(kRowHeight,                           712) /* Affichage taille des lignes */ \
    X(kBoardHelp,                           713) /* Aide */ \
    X(kOpenAutomatically,                   714) /* Lancement automatique */ \
    X(kColumnWidth,                         715) /* Affichage taille des colonnes */ \
    X(kWebApplicationAddress,               716) /* Application web (adresse) */ \
    X(kProgramCommandLine,                  717) /* Programme (ligne de commande) */ \
    X(kWebCardTemplateExample,              718) /* http://crm.exemple/fiche?tel=%1 */ \
    X(kCommandCardTemplateExample,          719) /* crm-fiche %1 */ \
    X(kPassCustomerCode,                    720) /* Transmettre le code client */ \
    X(kKeep,                                721) /* Valider */ \
    X(kDrop,                                722) /* Abandonner */ \
    X(kDetails,                             723) /* Détails */ \
    X(kWebApplicationAddressSecondForm,     725) /* Application web (adresse, seconde forme) */ \
    X(kWebCallTemplateExample,              726) /* http://crm.exemple/appel?numero=%1 */ \
    X(kWebCallBackRequest,                  727) /* Demande de rappel web */ \
    X(kRequestedOn,                         728) /* Demandé le : */ \
    X(kDiallerData,                         729) /* Données de l'automate */ \
    X(kDiallerPreviewData,                  730) /* Données de prévisualisation de l'automate */ \
    X(kDiallerPreviewResult,                731) /* Résultat de prévisualisation de l'automate */ \
    X(kACDScript,                           732) /* Script ACD */ \
    X(kScriptValue1,                        733) /* Valeur 1 du script : */ \
    X(kScriptValue2,                        734) /* Valeur 2 du script : */ \
    X(kScriptValue3,                        735) /* Valeur 3 du script : */ \
    X(kACDGroup,                            736) /* Groupe ACD : */ \
    X(kTodayAt,                             740) /* Aujourd'hui à  */ \
    X(kYesterdayAt,                         741) /* Hier à  */ \
    X(kDateAt,                              743) /*  à  */ \
    X(kWhen,                                744) /* Quand : */ \
    X(kWho,                                 745) /* Qui : */ \
    X(kGroup,                               746) /* Groupe : */ \
    X(kAction,                              747) /* Action : */ \
    X(kTakeCallBack,                        748) /* Prendre le rappel */ \
    X(kCallBackComment,                     749) /* Commentaire : */ \
    X(kDefaultDisplay,                      750) /* Affichage par défaut */ \
    X(kComment,                             753) /* Commentaire */ \
    X(kText,                                754) /* Texte */ \
    X(kBackColour,                          755) /* Couleur de fond */ \
    X(kTextColour,                          756) /* Couleur du texte */ \
    X(kCommentApply,                        757) /* Appliquer */ \
    X(kCommentCancel,                       758) /* Annuler */ \
    X(kAlwaysOnTop,                         759) /* Affichage prioritaire */ \
    X(kBusySuffix,                          760) /* occupé */ \
    X(kCommentForGroup,                     761) /* Commentaire pour le groupe */ \
    X(kNumberToCallBack,                    762) /* Numéro à rappeler */ \
    X(kCallData,                            763) /* Données de l'appel */ \
    X(kUser,                                766) /* L'utilisateur */ \
    X(kIsAlreadyConnectedFrom,              767) /* est déjà connecté depuis */ \
    X(kStation,                             768) /* Le poste */ \
    X(kTakeConnectionOverQuestion,          770) /* Voulez-vous reprendre la connexion ? */ \
    X(kTransferCallerToSkillGroup,          771) /* Transférer l'appelant vers le groupe de compétences ? */ \
    X(kNotifySkillGroupOfThis,              772) /* Prévenir le groupe de compétences de cet appel ? */ \
    X(kBusyGroupApply,                      773) /* Appliquer */ \
    X(kStationNotSetUp,                     778) /* Poste non configuré */ \
    X(kThisStationIsNotSet,                 779) /* Ce poste n'est pas encore configuré. */ \
    X(kSetItUpBeforeUsing,                  780) /* Configurez-le avant d'utiliser la messagerie. */ \
    X(kGreetings,                          1000) /* Annonces d'accueil */ \
    X(kPlay,                               1001) /* Écouter */ \
    X(kGreetingRecord,                     1002) /* Enregistrer */ \
    X(kPlayChosenGreeting,                 1003) /* Écouter l'annonce choisie */ \
    X(kRecordChosenGreeting,               1004) /* Enregistrer l'annonce choisie */ \
    X(kActiveGreeting,                     1005) /* Annonce active */ \
    X(kStandardGreeting,                   1006) /* Annonce standard */ \
    X(kPersonalGreeting,                   1007) /* Annonce personnelle */ \
    X(kMessage,                            1009) /* Message : */ \
    X(kPlayingGreeting,                    1010) /* Écoute de l'annonce */ \
    X(kGreetingStop,                       1011) /* Arrêter */ \
    X(kPlayingMessage,                     1012) /* Écoute du message */ \
    X(kMessageState,                       1016) /* État */ \
    X(kDateAndTime,                        1017) /* Date et heure */ \
    X(kMessageCaller,                      1019) /* Appelant */ \
    X(kMessageMailbox,                     1020) /* Boîte vocale */ \
    X(kArchiveMessage,                     1021) /* Archiver le message */ \
    X(kListenToMessage,                    1022) /* Écouter le message */ \
    X(kRedirectToAnotherMailbox,           1024) /* Rediriger vers une autre boîte */ \
    X(kLeaveMessageForSubscriber,          1025) /* Laisser un message à un abonné */ \
    X(kDeleteMessage,                      1027) /* Supprimer le message */ \
    X(kRecordingCancel,                    1029) /* Annuler */ \
    X(kRecord,                             1030) /* Enregistrer */ \
    X(kRecordingStop,                      1031) /* Arrêter */ \
    X(kClickRecordAndSpeakAfter,           1032) /* Cliquez sur Enregistrer et parlez après le bip, */ \
    X(kMessageThenStop,                    1033) /* puis sur Arrêter à la fin du message. */ \
    X(kRecording,                          1034) /* Enregistrement en cours... */ \
    X(kMessages,                           1035) /* Messages */ \
    X(kArchive,                            1037) /* Archives */ \
    X(kSendMessage,                        1040) /* Envoi du message */ \
    X(kSend,                               1041) /* Envoyer */ \
    X(kDiscard,                            1042) /* Abandonner */ \
    X(kRecordAgain,                        1043) /* Réenregistrer */ \
    X(kPlayAgain,                          1044) /* Réécouter */ \
    X(kDisconnectedFromCTIServer,          1050) /* Déconnecté du serveur CTI */ \
    X(kDalvoraCalls,                       1055) /* Dalvora - Appels */ \
    X(kWarnOfNewVoiceMessage,              1061) /* Avertir d'un nouveau message vocal */ \
    X(kWarnOfMissedCall,                   1062) /* Avertir d'un appel manqué */ \
    X(kCardPopUp,                          1063) /* Ouverture de la fiche */ \
    X(kWhileRinging,                       1064) /* Pendant la sonnerie */ \
    X(kOnIncomingCall,                     1065) /* Sur un appel entrant */ \
    X(kOnOutgoingCall,                     1066) /* Sur un appel sortant */ \
    X(kOnInternalCall,                     1067) /* Sur un appel interne */ \
    X(kAbout,                              1068) /* À propos */ \
    X(kSetPCClockFromServer,               1069) /* Mettre l'horloge du PC à l'heure du serveur */ \
    X(kConfiguration,                      1070) /* Configuration  */ \
    X(kIdentity,                           1071) /* Identité */ \
    X(kServer,                             1072) /* Serveur */ \
    X(kDisplay,                            1073) /* Affichage */ \
    X(kSettingsCustomerCard,               1074) /* Fiche client */ \
    X(kWarnings,                           1075) /* Avertissements */ \
    X(kCTIServer,                          1076) /* Serveur CTI */ \
    X(kNameOrAddressOfCTI,                 1077) /* Nom ou adresse du serveur CTI */ \
    X(kPort,                               1078) /* Port */ \
    X(kTCPPortOfServerFour,                1079) /* Port TCP du serveur, quatre chiffres */ \
    X(kDefaultValues,                      1080) /* Valeurs par défaut */ \
    X(kSettingsExtension,                  1081) /* Poste */ \
    X(kAutomaticIdentificationAtStart,     1082) /* Identification automatique au démarrage */ \
    X(kIdentification,                     1083) /* Identification */ \
    X(kCode,                               1084) /* Code */ \
    X(kConfirmCode,                        1085) /* Confirmation du code */ \
    X(kIdentityExtension,                  1086) /* Poste */ \
    X(kIdentityName,                       1087) /* Nom */ \
    X(kMailboxChoiceMailbox,               1088) /* Boîte vocale */ \
    X(kChooseMailbox,                      1090) /* Choix d'une boîte vocale */ \
    X(kMailboxChoiceSubscribers,           1091) /* Abonnés */ \
    X(kRefresh,                            1092) /* Actualiser */ \
    X(kFullName,                           1093) /* Nom complet */ \
    X(kReconnect,                          1094) /* Se reconnecter */ \
    X(kReconnectCancel,                    1095) /* Annuler */ \
    X(kReadingMailboxSettings,             1099) /* Lecture de la configuration de la boîte vocale... */ \
    X(kMailboxName,                        1101) /* Nom */ \
    X(kMailboxFirstName,                   1102) /* Prénom */ \
    X(kMailboxCode,                        1103) /* Code */ \
    X(kTimeStampMessages,                  1105) /* Horodatage des messages */ \
    X(kCallFrequencyMin,                   1106) /* Fréquence des appels (min) */ \
    X(kNumberOfCalls,                      1107) /* Nombre d'appels */ \
    X(kTransferToSecretary,                1113) /* Transfert vers la secrétaire */ \
    X(kSecretaryExtension,                 1114) /* Poste de la secrétaire */ \
    X(kTimeWindowOn,                       1115) /* Active */ \
    X(kNumberToCall,                       1116) /* Numéro à appeler */ \
    X(kTimeWindowStart,                    1117) /* Début */ \
    X(kTimeWindowEnd,                      1118) /* Fin */ \
    X(kAnsweringMachineMode,               1119) /* Mode répondeur */ \
    X(kYourNameAsGreetingSays,             1124) /* Votre nom tel que l'annonce le dit */ \
    X(kYourFirstName,                      1125) /* Votre prénom */ \
    X(kAsGreetingSaysIt,                   1126) /* tel que l'annonce le dit */ \
    X(kMailboxCodeHidden,                  1127) /* Code de la boîte vocale (masqué) */ \
    X(kChangeCode,                         1128) /* Changer le code */ \
    X(kMessagesCarryTheirDateAnd,          1129) /* Les messages portent leur date et leur heure */ \
    X(kCallersCanBeTransferredTo,          1148) /* Les appelants peuvent être transférés vers la secrétaire */ \
    X(kUpToFourTimeWindows,                1151) /* Jusqu'à quatre plages horaires par jour, */ \
    X(kEachWithItsNumberTo,                1152) /* chacune avec son numéro à appeler. */ \
    X(kActiveWindowsMustNotOverlap,        1153) /* Les plages actives ne doivent pas se chevaucher. */ \
    X(kTimesAreWrittenHhMm,                1154) /* Les heures s'écrivent hh:mm. */ \
    X(kCallOut,                            1155) /* Avis d'appel */ \
    X(kCallersLeaveMessageWithoutGreeting, 1156) /* Les appelants laissent un message sans annonce */ \
    X(kMailbox,                            1180) /* Boîte vocale */ \
    X(kMessageCallOut,                     1182) /* Avis d'appel des messages */ \
    X(kMailboxSettingsOK,                  1183) /* OK */ \
    X(kMailboxSettingsHelp,                1184) /* Aide */ \
    X(kMailboxSettingsCancel,              1185) /* Annuler */ \
    X(kCallOutButton,                      1187) /* Avis d'appel... */ \
    X(kTimeWindows,                        1188) /* Plages horaires */ \
    X(kMailboxCalls,                       1190) /* Appels */ \
    X(kChangeOfCode,                       1200) /* Changement du code */ \
    X(kCurrentCode,                        1201) /* Code actuel */ \
    X(kNewCode,                            1202) /* Nouveau code */ \
    X(kConfirmation,                       1203) /* Confirmation */ \
    X(kNewCodeAgain,                       1204) /* Nouveau code */ \
    X(kConfirmationDoesNotMatchNew,        1205) /* La confirmation ne correspond pas au nouveau code. */ \
    X(kShowQueueWindows,                   1206) /* Afficher les files d'attente */ \
    X(kShowCalledNumber,                   1207) /* Afficher le numéro appelé */ \
    X(kIncomingCallInformation,            1208) /* Informations sur l'appel entrant */ \
    X(kIncomingCallWindow,                 1209) /* Fenêtre d'appel entrant */ \
    X(kCommunicationWindow,                1210) /* Fenêtre de communication */ \
    X(kRingSound,                          1212) /* Sonnerie */ \
    X(kPlaySoundOnIncomingCall,            1213) /* Jouer un son à l'appel entrant */ \
    X(kFile,                               1214) /* Fichier */ \
    X(kCodeHasAtMostFiveDigits,            1219) /* Le code comporte au plus 5 chiffres. */ \
    X(kVoiceMailCaller,                    1301) /* Messagerie vocale */ \
    X(kNewMessages,                        1305) /* Nouveaux messages */ \
    X(kYouHave,                            1306) /* Vous avez */ \
    X(kNewMessage,                         1307) /* nouveau message. */ \
    X(kNewMessagesSuffix,                  1308) /* nouveaux messages. */ \
    X(kDoNotWarnAgain,                     1309) /* Ne plus avertir */ \
    X(kRead,                               1310) /* Lire */ \
    X(kMissedCalls,                        1311) /* Appels manqués */ \
    X(kUnansweredCall,                     1312) /* appel sans réponse. */ \
    X(kUnansweredCalls,                    1313) /* appels sans réponse. */ \
    X(kReadJournal,                        1314) /* Lire le journal */ \
    X(kConnectionToCTIServer,              1350) /* Connexion au serveur CTI */ \
    X(kNetworkErrorNo,                     1358) /* Erreur réseau n°  */ \
    X(kConnectionToCTIServerFailed,        1359) /* La connexion au serveur CTI a échoué. */ \
    X(kCheckThatCTIServerIs,               1360) /* Vérifiez que le serveur CTI est démarré */ \
    X(kCheckServerNameAndPort,             1361) /* Vérifiez le nom du serveur et le port dans la configuration */ \
    X(kCheckStationNetworkCable,           1362) /* Vérifiez le câble réseau du poste */ \
    X(kCheckYourMailboxNumberAnd,          1363) /* Vérifiez votre numéro de boîte vocale et votre code */ \
    X(kIfProblemPersistsContactYour,       1364) /* Si le problème persiste, contactez votre administrateur */ \
    X(kSettings,                           1400) /* Configuration */ \
    X(kQuit,                               1401) /* Quitter */ \
    X(kStatistics,                         1402) /* Statistiques */ \
    X(kConnect,                            1403) /* Connexion */ \
    X(kMeeting,                            1404) /* Réunion */ \
    X(kPause,                              1405) /* Pause */ \
    X(kReady,                              1406) /* Disponible */ \
    X(kLogOff,                             1407) /* Déconnexion */ \
    X(kVoiceMessages,                      1410) /* Messages vocaux */ \
    X(kGreeting,                           1411) /* Annonce d'accueil */ \
    X(kMailboxSettings,                    1412) /* Configuration de la messagerie */ \
    X(kAgentOnBreak,                       1417) /* Agent en pause */ \
    X(kAgentInMeeting,                     1418) /* Agent en réunion */ \
    X(kTrayCallFrom,                       1419) /* Appel de :  */ \
    X(kDalvoraVoiceMail,                   1420) /* Dalvora - Messagerie vocale */ \
    X(kMessagesTipPrefix,                  1421) /* Dalvora - */ \
    X(kNewMessagesCount,                   1422) /* nouveau(x) message(s) */ \
    X(kDalvoraAgent,                       1423) /* Dalvora - Agent */ \
    X(kAgentUnavailable,                   1424) /* Agent indisponible */ \
    X(kAgentReady,                         1425) /* Agent disponible */ \
    X(kAgentBusy,                          1426) /* Agent occupé */ \
    X(kAgentInWrapUp,                      1427) /* Agent en post-traitement */ \
    X(kAgentBusyACD,                       1428) /* Agent occupé (ACD) */ \
    X(kInCall,                             1429) /* En communication */ \
    X(kCallTrayCaption,                    1430) /* Dalvora - Appels */ \
    X(kWrapUp,                             1439) /* Post-traitement */ \
    X(kChooseActiveGreeting,               1440) /* Choisir l'annonce active */ \
    X(kPlayAndRecordGreetings,             1441) /* Écouter et enregistrer les annonces */ \
    X(kShowApplicationInterfaceTraces,     1500) /* Afficher les traces de l'interface informatique */ \
    X(kHideApplicationInterfaceTraces,     1501) /* Masquer les traces de l'interface informatique */ \
    X(kPhoneIdleClickToCall,               1502) /* Poste libre : cliquer pour appeler l'agent */ \
    X(kOnLineClickToHang,                  1503) /* En ligne : cliquer pour raccrocher */ \
    X(kRingingClickToAnswer,               1504) /* Sonnerie : cliquer pour décrocher */ \
    X(kInConferenceClickToLeave,           1505) /* En conférence : cliquer pour quitter la conférence */ \
    X(kKeepRecording,                      1506) /* Garder l'enregistrement */ \
    X(kTransferCard,                       1507) /* Transférer la fiche */ \
    X(kRecorder,                           1510) /* Enregistreur */ \
    X(kNoCallInProgress,                   1511) /* Aucune communication en cours. */ \
    X(kNoMoreCallsInCampaign,              1512) /* Plus d'appel dans la campagne. */ \
    X(kRecordingIsKept,                    1513) /* L'enregistrement est conservé. */ \
    X(kCampaignIsPaused,                   1514) /* La campagne est en pause. */ \
    X(kCampaignHasEnded,                   1515) /* La campagne est terminée. */ \
    X(kDiallerCallInProgress,              1600) /* Appel automatique en cours */ \
    X(kSupervisors,                        7801) /* Liste des superviseurs */ \
    X(kChatWith,                           7802) /* Discussion avec */ \
    X(kNoSupervisorAvailable,              7803) /* Aucun superviseur disponible */ \
    X(kHideStateColumn,                    7804) /* Masquer la colonne d'état */ \
    X(kConfirmCallBackDate,                7805) /*  Valider la date de rappel */ \
    X(kDeleteCallBack,                     7806) /*  Supprimer le rappel */ \
    X(kSupervisorClosedChat,               7807) /* Le superviseur a fermé la discussion */ \
    X(kCallAgent,                          7808) /* Appeler l'agent */ \
    X(kPickUpCall,                         7809) /* Intercepter un appel */ \
    X(kParkForThisAgent,                   7810) /* Mettre en parcage pour cet agent */ \
    X(kChatWithAgent,                      7811) /* Discuter avec l'agent */ \
    X(kBoardColumnsLocked,                 7812) /* 1 */ \
    X(kAgents,                             7817) /* Agents */ \
    X(kSkillGroups,                        7818) /* Groupes de compétences */ \
    X(kDragRowOntoBoard,                   7819) /* Glisser une ligne sur le tableau */ \
    X(kWaitingCallCount,                   7820) /* Nombre d'appels en attente */ \
    X(kCountPerQueue,                      7821) /* Détail par file d'attente */ \
    X(kMyQueues,                           7822) /* Mes files d'attente */ \
    X(kAllQueues,                          7823) /* Toutes les files d'attente */ \
    X(kChosenQueues,                       7824) /* Files choisies */ \
    X(kChoose,                             7825) /* Choisir… */ \
    X(kQueues,                             7826) /* Files d'attente */ \
    X(kQueuesDetailed,                     7827) /* Files détaillées */ \
    X(kReservedForEMail,                   7828) /* Réservé pour un courriel */ \
    X(kReservedForTask,                    7829) /* Réservé pour une tâche */ \
    X(kReservedForChat,                    7830) /* Réservé pour une discussion */ \
    X(kAgentHandlingEMail,                 7831) /* Traitement d'un courriel */ \
    X(kAgentHandlingTask,                  7832) /* Traitement d'une tâche */ \
    X(kHandlingChat,                       7833) /* Traitement d'une discussion */ \
    X(kBoardHandlingEMail,                 7834) /* Traitement d'un courriel */ \
    X(kBoardHandlingTask,                  7835) /* Traitement d'une tâche */ \
    X(kInstantMessaging,                   7836) /* Discussion instantanée */
// clang-format on

namespace dalvora::textids {

#define DALVORA_TEXT_ID_CONSTANT(name, number) inline constexpr int name = number;
DALVORA_TEXT_IDS(DALVORA_TEXT_ID_CONSTANT)
#undef DALVORA_TEXT_ID_CONSTANT

// A name and its number, for the dictionary test.
struct NamedText {
    const char* name;
    int number;
};

inline constexpr NamedText kNamed[] = {
#define DALVORA_TEXT_ID_ENTRY(name, number) {#name, number},
    DALVORA_TEXT_IDS(DALVORA_TEXT_ID_ENTRY)
#undef DALVORA_TEXT_ID_ENTRY
};

// Texts taken by a number computed at run time: the first and how many follow it.
struct TextRange {
    int first;
    int count;
};
// The agent's ACD states 0 to 8 of the interface trace, from kAcdStateLoggedOut on.
inline constexpr TextRange kAgentAcdStates{kAcdStateLoggedOut, 9};
// The five lines of the greetings' help window, from kChooseNumberOfGreetingTo on.
inline constexpr TextRange kGreetingHelpLines{kChooseNumberOfGreetingTo, 5};

inline constexpr TextRange kRanges[] = {kAgentAcdStates, kGreetingHelpLines};

} // namespace dalvora::textids
