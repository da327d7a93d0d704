#pragma once

#include <QString>

/// The values a company gives its build. The environment variable of the CMake variable's name overrides each.
namespace Velq::BuildValues {

/// Major, minor, build and revision: "1.0.0.0".
QString Version();

/// The servers' base URLs, ending in a slash so that an endpoint can follow directly.
QString ProdUrl();
QString AltUrl();

QString AppId();

/// Typed on the login page, these select the production or the development server.
QString ProdAccessWord();
QString AltAccessWord();

QString TelemetryUrl();
QString TelemetrySecret();

} // namespace Velq::BuildValues
