find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network PrintSupport Widgets)
find_package(QCoro6 REQUIRED COMPONENTS Coro Core Network)
find_package(Boost 1.81 REQUIRED CONFIG)
find_package(GIF REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Qt6Keychain REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)

# SQLiteCpp's own package file insists on a C compiler being enabled, so it is found by hand.
find_package(SQLite3 REQUIRED)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)

# The variant that takes its arguments by value and has no global rounding mode or flags.
find_library(DECIMAL_LIBRARY bidgcc000 REQUIRED)
