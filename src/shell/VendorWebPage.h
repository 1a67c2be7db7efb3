#pragma once

#include <QString>

// The vendor's web page, opened from the title bar and the contact caption and named in the balloon.
// Its address is a setting of the user's ("web-address" in the [vendor] group of suiying.ini in the
// user's configuration folder); with none set the links do nothing.
namespace VendorWebPage {
QString Address();
void SetAddress(const QString& address);
// Opens the page through the desktop's own URL opener, never through a shell; only web addresses
// are opened.
void Open();
} // namespace VendorWebPage
