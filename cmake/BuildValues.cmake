# What differs from one company's build to the next. At run time, an environment variable of the same name wins.
set(VELQ_PROD_URL "http://127.0.0.1:8457/" CACHE STRING "Base URL of the production server")
set(VELQ_ALT_URL "http://127.0.0.1:8458/" CACHE STRING "Base URL of the development server")
set(VELQ_APP_ID "5f0c7a52-3b1e-4d86-9a47-c2e81d6b90f3" CACHE STRING "Application identifier sent with each sign-in")
set(VELQ_PROD_ACCESS_WORD "production" CACHE STRING "Typed on the login page, selects the production server")
set(VELQ_ALT_ACCESS_WORD "developing" CACHE STRING "Typed on the login page, selects the development server")
set(VELQ_TELEMETRY_URL "" CACHE STRING "Address of the telemetry service; empty turns telemetry off")
set(VELQ_TELEMETRY_SECRET "" CACHE STRING "Application secret for the telemetry service")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildDefaults.h.in ${PROJECT_BINARY_DIR}/generated/BuildDefaults.h @ONLY
               ESCAPE_QUOTES)
