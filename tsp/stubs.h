#pragma once
// The entry points that the provider offers without effect, with their standard parameter
// lists: X(name, parameters, trace text). Each one traces its name and returns success.
#include "tapitypes.h"

// clang-format off
#define QAVTSP_STUBS(X) \
    X(TSPI_lineAccept, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::LPCSTR, tapi::DWORD), "Erreur") \
    X(TSPI_lineAddToConference, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::HDRVCALL), "Erreur") \
    X(TSPI_lineAnswer, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::LPCSTR, tapi::DWORD), "Erreur") \
    X(TSPI_lineBlindTransfer, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::LPCWSTR, tapi::DWORD), "Erreur") \
    X(TSPI_lineCompleteCall, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::LPDWORD, tapi::DWORD, tapi::DWORD), "Erreur") \
    X(TSPI_lineCompleteTransfer, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::HDRVCALL, tapi::HTAPICALL, tapi::LPHDRVCALL, tapi::DWORD), "Erreur") \
    X(TSPI_lineConditionalMediaDetection, (tapi::HDRVLINE, tapi::DWORD, const tapi::LINECALLPARAMS*), "Erreur") \
    X(TSPI_lineDevSpecific, (tapi::DRV_REQUESTID, tapi::HDRVLINE, tapi::DWORD, tapi::HDRVCALL, tapi::LPVOID, tapi::DWORD), "Erreur") \
    X(TSPI_lineDevSpecificFeature, (tapi::DRV_REQUESTID, tapi::HDRVLINE, tapi::DWORD, tapi::LPVOID, tapi::DWORD), "Erreur") \
    X(TSPI_lineDial, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::LPCWSTR, tapi::DWORD), "Erreur") \
    X(TSPI_lineDropOnClose, (tapi::HDRVCALL), "Erreur") \
    X(TSPI_lineDropNoOwner, (tapi::HDRVCALL), "Erreur") \
    X(TSPI_lineForward, (tapi::DRV_REQUESTID, tapi::HDRVLINE, tapi::DWORD, tapi::DWORD, const tapi::LINEFORWARDLIST*, tapi::DWORD, tapi::HTAPICALL, tapi::LPHDRVCALL, const tapi::LINECALLPARAMS*), "Erreur") \
    X(TSPI_lineGatherDigits, (tapi::HDRVCALL, tapi::DWORD, tapi::DWORD, tapi::LPWSTR, tapi::DWORD, tapi::LPCWSTR, tapi::DWORD, tapi::DWORD), "Erreur") \
    X(TSPI_lineGenerateDigits, (tapi::HDRVCALL, tapi::DWORD, tapi::DWORD, tapi::LPCWSTR, tapi::DWORD), "Erreur") \
    X(TSPI_lineGenerateTone, (tapi::HDRVCALL, tapi::DWORD, tapi::DWORD, tapi::DWORD, tapi::DWORD, const tapi::LINEGENERATETONE*), "Erreur") \
    X(TSPI_lineGetAddressCaps, (tapi::DWORD, tapi::DWORD, tapi::DWORD, tapi::DWORD, tapi::LINEADDRESSCAPS*), "Erreur") \
    X(TSPI_lineGetAddressStatus, (tapi::HDRVLINE, tapi::DWORD, tapi::LINEADDRESSSTATUS*), "Erreur") \
    X(TSPI_lineGetCallAddressID, (tapi::HDRVCALL, tapi::LPDWORD), "Erreur") \
    X(TSPI_lineGetCallInfo, (tapi::HDRVCALL, tapi::LINECALLINFO*), "Erreur") \
    X(TSPI_lineGetDevConfig, (tapi::DWORD, tapi::VARSTRING*, tapi::LPCWSTR), "Erreur") \
    X(TSPI_lineGetIcon, (tapi::DWORD, tapi::LPCWSTR, tapi::LPHICON), "Erreur") \
    X(TSPI_lineGetID, (tapi::HDRVLINE, tapi::DWORD, tapi::HDRVCALL, tapi::DWORD, tapi::VARSTRING*, tapi::LPCWSTR, tapi::HANDLE), "Erreur") \
    X(TSPI_lineGetLineDevStatus, (tapi::HDRVLINE, tapi::LINEDEVSTATUS*), "Erreur") \
    X(TSPI_lineHold, (tapi::DRV_REQUESTID, tapi::HDRVCALL), "Erreur") \
    X(TSPI_lineMonitorDigits, (tapi::HDRVCALL, tapi::DWORD), "Erreur") \
    X(TSPI_lineMonitorMedia, (tapi::HDRVCALL, tapi::DWORD), "Erreur") \
    X(TSPI_lineMonitorTones, (tapi::HDRVCALL, tapi::DWORD, const tapi::LINEMONITORTONE*, tapi::DWORD), "Erreur") \
    X(TSPI_linePark, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::DWORD, tapi::LPCWSTR, tapi::VARSTRING*), "Erreur") \
    X(TSPI_linePickup, (tapi::DRV_REQUESTID, tapi::HDRVLINE, tapi::DWORD, tapi::HTAPICALL, tapi::LPHDRVCALL, tapi::LPCWSTR, tapi::LPCWSTR), "Erreur") \
    X(TSPI_linePrepareAddToConference, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::HTAPICALL, tapi::LPHDRVCALL, const tapi::LINECALLPARAMS*), "Erreur") \
    X(TSPI_lineRedirect, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::LPCWSTR, tapi::DWORD), "Erreur") \
    X(TSPI_lineReleaseUserUserInfo, (tapi::DRV_REQUESTID, tapi::HDRVCALL), "Erreur") \
    X(TSPI_lineRemoveFromConference, (tapi::DRV_REQUESTID, tapi::HDRVCALL), "Erreur") \
    X(TSPI_lineSecureCall, (tapi::DRV_REQUESTID, tapi::HDRVCALL), "Erreur") \
    X(TSPI_lineSelectExtVersion, (tapi::HDRVLINE, tapi::DWORD), "Erreur") \
    X(TSPI_lineSendUserUserInfo, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::LPCSTR, tapi::DWORD), "Erreur") \
    X(TSPI_lineSetAppSpecific, (tapi::HDRVCALL, tapi::DWORD), "Erreur") \
    X(TSPI_lineSetCallData, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::LPVOID, tapi::DWORD), "Erreur") \
    X(TSPI_lineSetCallParams, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::DWORD, tapi::DWORD, tapi::DWORD, const tapi::LINEDIALPARAMS*), "Erreur") \
    X(TSPI_lineSetCallQualityOfService, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::LPVOID, tapi::DWORD, tapi::LPVOID, tapi::DWORD), "Erreur") \
    X(TSPI_lineSetCallTreatment, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::DWORD), "Erreur") \
    X(TSPI_lineSetCurrentLocation, (tapi::DWORD), "Erreur") \
    X(TSPI_lineSetDefaultMediaDetection, (tapi::HDRVLINE, tapi::DWORD), "Entr\xe9" "e") \
    X(TSPI_lineSetDevConfig, (tapi::DWORD, const void*, tapi::DWORD, tapi::LPCWSTR), "Erreur") \
    X(TSPI_lineSetLineDevStatus, (tapi::DRV_REQUESTID, tapi::HDRVLINE, tapi::DWORD, tapi::DWORD), "Erreur") \
    X(TSPI_lineSetMediaControl, (tapi::HDRVLINE, tapi::DWORD, tapi::HDRVCALL, tapi::DWORD, const tapi::LINEMEDIACONTROLDIGIT*, tapi::DWORD, const tapi::LINEMEDIACONTROLMEDIA*, tapi::DWORD, const tapi::LINEMEDIACONTROLTONE*, tapi::DWORD, const tapi::LINEMEDIACONTROLCALLSTATE*, tapi::DWORD), "Erreur") \
    X(TSPI_lineSetMediaMode, (tapi::HDRVCALL, tapi::DWORD), "Erreur") \
    X(TSPI_lineSetStatusMessages, (tapi::HDRVLINE, tapi::DWORD, tapi::DWORD), "Erreur") \
    X(TSPI_lineSetTerminal, (tapi::DRV_REQUESTID, tapi::HDRVLINE, tapi::DWORD, tapi::HDRVCALL, tapi::DWORD, tapi::DWORD, tapi::DWORD, tapi::DWORD), "Erreur") \
    X(TSPI_lineSetupConference, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::HDRVLINE, tapi::HTAPICALL, tapi::LPHDRVCALL, tapi::HTAPICALL, tapi::LPHDRVCALL, tapi::DWORD, const tapi::LINECALLPARAMS*), "Erreur") \
    X(TSPI_lineSetupTransfer, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::HTAPICALL, tapi::LPHDRVCALL, const tapi::LINECALLPARAMS*), "Erreur") \
    X(TSPI_lineSwapHold, (tapi::DRV_REQUESTID, tapi::HDRVCALL, tapi::HDRVCALL), "Erreur") \
    X(TSPI_lineUncompleteCall, (tapi::DRV_REQUESTID, tapi::HDRVLINE, tapi::DWORD), "Erreur") \
    X(TSPI_lineUnhold, (tapi::DRV_REQUESTID, tapi::HDRVCALL), "Erreur") \
    X(TSPI_lineUnpark, (tapi::DRV_REQUESTID, tapi::HDRVLINE, tapi::DWORD, tapi::HTAPICALL, tapi::LPHDRVCALL, tapi::LPCWSTR), "Erreur") \
    X(TSPI_phoneClose, (tapi::HDRVPHONE), "Erreur") \
    X(TSPI_phoneDevSpecific, (tapi::DRV_REQUESTID, tapi::HDRVPHONE, tapi::LPVOID, tapi::DWORD), "Erreur") \
    X(TSPI_phoneGetButtonInfo, (tapi::HDRVPHONE, tapi::DWORD, tapi::PHONEBUTTONINFO*), "Erreur") \
    X(TSPI_phoneGetData, (tapi::HDRVPHONE, tapi::DWORD, tapi::LPVOID, tapi::DWORD), "Erreur") \
    X(TSPI_phoneGetDevCaps, (tapi::DWORD, tapi::DWORD, tapi::DWORD, tapi::PHONECAPS*), "Erreur") \
    X(TSPI_phoneGetDisplay, (tapi::HDRVPHONE, tapi::VARSTRING*), "Erreur") \
    X(TSPI_phoneGetExtensionID, (tapi::DWORD, tapi::DWORD, tapi::PHONEEXTENSIONID*), "Erreur") \
    X(TSPI_phoneGetGain, (tapi::HDRVPHONE, tapi::DWORD, tapi::LPDWORD), "Erreur") \
    X(TSPI_phoneGetHookSwitch, (tapi::HDRVPHONE, tapi::LPDWORD), "Erreur") \
    X(TSPI_phoneGetIcon, (tapi::DWORD, tapi::LPCWSTR, tapi::LPHICON), "Erreur") \
    X(TSPI_phoneGetID, (tapi::HDRVPHONE, tapi::VARSTRING*, tapi::LPCWSTR, tapi::HANDLE), "Erreur") \
    X(TSPI_phoneGetLamp, (tapi::HDRVPHONE, tapi::DWORD, tapi::LPDWORD), "Erreur") \
    X(TSPI_phoneGetRing, (tapi::HDRVPHONE, tapi::LPDWORD, tapi::LPDWORD), "Erreur") \
    X(TSPI_phoneGetStatus, (tapi::HDRVPHONE, tapi::PHONESTATUS*), "Erreur") \
    X(TSPI_phoneGetVolume, (tapi::HDRVPHONE, tapi::DWORD, tapi::LPDWORD), "Erreur") \
    X(TSPI_phoneNegotiateExtVersion, (tapi::DWORD, tapi::DWORD, tapi::DWORD, tapi::DWORD, tapi::LPDWORD), "Erreur") \
    X(TSPI_phoneOpen, (tapi::DWORD, tapi::HTAPIPHONE, tapi::LPHDRVPHONE, tapi::DWORD, tapi::PHONEEVENT), "Erreur") \
    X(TSPI_phoneSelectExtVersion, (tapi::HDRVPHONE, tapi::DWORD), "Erreur") \
    X(TSPI_phoneSetButtonInfo, (tapi::DRV_REQUESTID, tapi::HDRVPHONE, tapi::DWORD, const tapi::PHONEBUTTONINFO*), "Erreur") \
    X(TSPI_phoneSetData, (tapi::DRV_REQUESTID, tapi::HDRVPHONE, tapi::DWORD, const void*, tapi::DWORD), "Erreur") \
    X(TSPI_phoneSetDisplay, (tapi::DRV_REQUESTID, tapi::HDRVPHONE, tapi::DWORD, tapi::DWORD, tapi::LPCWSTR, tapi::DWORD), "Erreur") \
    X(TSPI_phoneSetGain, (tapi::DRV_REQUESTID, tapi::HDRVPHONE, tapi::DWORD, tapi::DWORD), "Erreur") \
    X(TSPI_phoneSetHookSwitch, (tapi::DRV_REQUESTID, tapi::HDRVPHONE, tapi::DWORD, tapi::DWORD), "Erreur") \
    X(TSPI_phoneSetLamp, (tapi::DRV_REQUESTID, tapi::HDRVPHONE, tapi::DWORD, tapi::DWORD), "Erreur") \
    X(TSPI_phoneSetRing, (tapi::DRV_REQUESTID, tapi::HDRVPHONE, tapi::DWORD, tapi::DWORD), "Erreur") \
    X(TSPI_phoneSetStatusMessages, (tapi::HDRVPHONE, tapi::DWORD, tapi::DWORD, tapi::DWORD), "Erreur") \
    X(TSPI_phoneSetVolume, (tapi::DRV_REQUESTID, tapi::HDRVPHONE, tapi::DWORD, tapi::DWORD), "Erreur") \
    X(TSPI_providerCreateLineDevice, (tapi::DWORD_PTR, tapi::DWORD), "Erreur") \
    X(TSPI_providerCreatePhoneDevice, (tapi::DWORD_PTR, tapi::DWORD), "Erreur") \
    X(TSPI_providerFreeDialogInstance, (tapi::HDRVDIALOGINSTANCE), "Erreur") \
    X(TSPI_providerGenericDialogData, (tapi::DWORD_PTR, tapi::DWORD, tapi::LPVOID, tapi::DWORD), "Erreur") \
    X(TSPI_providerInstall, (tapi::HWND, tapi::DWORD), "Erreur") \
    X(TSPI_providerRemove, (tapi::HWND, tapi::DWORD), "Erreur") \
    X(TUISPI_lineConfigDialog, (tapi::TUISPIDLLCALLBACK, tapi::DWORD, tapi::HWND, tapi::LPCWSTR), "Erreur") \
    X(TUISPI_lineConfigDialogEdit, (tapi::TUISPIDLLCALLBACK, tapi::DWORD, tapi::HWND, tapi::LPCWSTR, const void*, tapi::DWORD, tapi::VARSTRING*), "Erreur") \
    X(TUISPI_phoneConfigDialog, (tapi::TUISPIDLLCALLBACK, tapi::DWORD, tapi::HWND, tapi::LPCWSTR), "Erreur") \
    X(TUISPI_providerConfig, (tapi::TUISPIDLLCALLBACK, tapi::HWND, tapi::DWORD), "Erreur") \
    X(TUISPI_providerGenericDialog, (tapi::TUISPIDLLCALLBACK, tapi::HTAPIDIALOGINSTANCE, tapi::LPVOID, tapi::DWORD, tapi::HANDLE), "Erreur") \
    X(TUISPI_providerGenericDialogData, (tapi::HTAPIDIALOGINSTANCE, tapi::LPVOID, tapi::DWORD), "Erreur") \
    X(TUISPI_providerInstall, (tapi::TUISPIDLLCALLBACK, tapi::HWND, tapi::DWORD), "Erreur") \
    X(TUISPI_providerRemove, (tapi::TUISPIDLLCALLBACK, tapi::HWND, tapi::DWORD), "Erreur")
// clang-format on
