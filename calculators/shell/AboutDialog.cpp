/*
 * The About box, built wholly from the IDD_ABOUTBOX dialog template.
 */
#include "AboutDialog.h"

#include "calcids.h"

CAboutDialog::CAboutDialog() : CDialog(IDD_ABOUTBOX) {}
