#pragma once
// CRM links (contacts, GoldMine, ServiceCenter, Maximizer, AssetCenter, ODBC, URL and command
// templates) and the softphone. Other folders may include this header or the headers it
// includes, and no other header of this folder. The windows others may use are those that
// integrations/windows/windows.h lists.
#include "integrations/assetbus.h"
#include "integrations/assetmanager.h"
#include "integrations/baresipsoftphone.h"
#include "integrations/contactfolders.h"
#include "integrations/crmddelink.h"
#include "integrations/crmddesetup.h"
#include "integrations/crmlink.h"
#include "integrations/crmmaximizer.h"
#include "integrations/crmports.h"
#include "integrations/crmtrace.h"
#include "integrations/exportfile.h"
#include "integrations/menugoldmine.h"
#include "integrations/odbccontacts.h"
#include "integrations/zoiper.h"
