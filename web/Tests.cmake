# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser page's tests in the native tree: the page is built by
# scripts/web.sh (a tree of its own, build-web/), then tested in headless
# Chromium against the native checker, which says what the desktop shows.
add_test(NAME web_bauen COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/web.sh)
set_tests_properties(web_bauen PROPERTIES LABELS web TIMEOUT 900 FIXTURES_SETUP rudo_web RESOURCE_LOCK build_web)
if(TARGET rudo-pruefen)
  add_test(NAME web_seite COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/web.sh --nur-test)
  set_tests_properties(web_seite PROPERTIES LABELS web TIMEOUT 600 FIXTURES_REQUIRED rudo_web RESOURCE_LOCK build_web
                       ENVIRONMENT "RUDO_PRUEFEN=$<TARGET_FILE:rudo-pruefen>")
endif()
