# Shared by scripts/test and scripts/demo: install what the build needs, then configure and build.
set -euo pipefail

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${TESSEL_BUILD_DIR:-$TOP/build}

# Debian packages the build and the tests need.
# qttools5-dev-tools brings lupdate and lrelease for the translation catalogues, qtbase5-private-dev
# lets the language start-up routine reset Qt's locale data, qttranslations5-l10n holds Qt's own texts.
PACKAGES=(cmake g++ make qtbase5-dev qtbase5-dev-tools libqt5svg5-dev libbenchmark-dev qttools5-dev
          qttools5-dev-tools qtbase5-private-dev qttranslations5-l10n)
# What scripts/test --qt6 builds against instead (the tools that the build also uses stay installed;
# qt6-l10n-tools has the lrelease of Qt 6).
QT6_PACKAGES=(cmake g++ make qt6-base-dev qt6-base-dev-tools libqt6svg6-dev qt6-l10n-tools)
# Added by scripts/test --sanitize and scripts/fuzz: the compiler and its sanitizer and fuzzer runtimes.
SANITIZER_PACKAGES=(clang libclang-rt-14-dev)

ensure_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Missing packages: ${missing[*]} (install them with your package manager)" >&2
        return 1
    fi
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local jobs
    jobs=$(nproc 2>/dev/null || echo 2)
    cmake -S "$TOP" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$BUILD_DIR" --parallel "$jobs"
}
