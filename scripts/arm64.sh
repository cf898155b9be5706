# The cross-build for 64-bit ARM Linux, used by ./test --arm64. Source it after common.sh, from the project's root.
#
# Everything comes from Debian: the cross compiler, qemu's user-mode emulator, and the arm64 halves of the
# libraries, which install beside the amd64 ones. Two libraries need more than an install:
# - libyaml-cpp-dev cannot be installed for two architectures at once, so its arm64 package is unpacked aside;
# - Debian's arm64 Bullet is compiled with fused multiply-adds, and amd64's without, so the two simulate
#   differently. The arm64 one is built here from Debian's source with the amd64 package's flags and fusing off.

ARM64_DEPS=build-arm64-deps

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# apt warns when root downloads into a folder that its own user cannot write to, which is harmless here.
quiet_apt() {
    grep -v '^W: Download is performed unsandboxed' || true
}

# Lets dpkg take arm64 packages and apt find Debian's sources.
arm64_enable_apt() {
    local changed=
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        as_root dpkg --add-architecture arm64
        changed=1
    fi
    if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d; then
        # The same archives as the binary packages come from.
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            as_root tee /etc/apt/sources.list.d/aerovanta-sources.sources >/dev/null
        changed=1
    fi
    [[ -z $changed ]] || as_root apt-get -o DPkg::Lock::Timeout=600 update -qq
}

# Makes the kernel start arm64 programs through qemu, so that the tests can spawn the game's programs.
arm64_register_emulator() {
    local binfmt=/proc/sys/fs/binfmt_misc
    [[ -e $binfmt/qemu-aarch64 ]] && return 0
    [[ -e $binfmt/register ]] || as_root mount binfmt_misc -t binfmt_misc $binfmt
    as_root sh -c "cat /usr/lib/binfmt.d/qemu-aarch64.conf > $binfmt/register"
}

arm64_yaml_cpp() {
    local folder=$PWD/$ARM64_DEPS/yaml-cpp
    [[ -f $folder/yaml-cpp.pc ]] && return 0
    rm -rf "$folder" && mkdir -p "$folder"
    (cd "$folder" && apt-get download -qq libyaml-cpp-dev:arm64 2>&1 | quiet_apt && dpkg-deb -x libyaml-cpp-dev_*.deb unpacked)
    # The headers are the same for every architecture; the library is the installed libyaml-cpp0.7:arm64.
    local library
    library=$(ls /usr/lib/aarch64-linux-gnu/libyaml-cpp.so.0.* | head -n 1)
    ln -sf "$library" "$folder/libyaml-cpp.so"
    sed -e "s|^libdir=.*|libdir=$folder|" "$folder"/unpacked/usr/lib/aarch64-linux-gnu/pkgconfig/yaml-cpp.pc \
        >"$folder/yaml-cpp.pc"
}

arm64_bullet() {
    local folder=$PWD/$ARM64_DEPS/bullet
    [[ -f $folder/lib/pkgconfig/bullet.pc ]] && return 0
    rm -rf "$folder" && mkdir -p "$folder/source"
    (cd "$folder/source" && apt-get source -qq --only-source bullet 2>&1 | quiet_apt)
    local source flags
    source=$(echo "$folder"/source/bullet-*/)
    # Debian's package: its build flags for the architecture, hardening on, RelWithDebInfo, shared libraries.
    flags="$(DEB_HOST_ARCH=arm64 DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)"
    flags+=" $(DEB_HOST_ARCH=arm64 DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)"
    cmake -S "$source" -B "$folder/build" -G Ninja --log-level=WARNING -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/arm64.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_FLAGS="$flags -ffp-contract=off" -DCMAKE_CXX_FLAGS="$flags -ffp-contract=off" \
        -DCMAKE_SHARED_LINKER_FLAGS="$(DEB_HOST_ARCH=arm64 DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)" \
        -DCMAKE_INSTALL_PREFIX="$folder" -DBUILD_SHARED_LIBS=ON -DUSE_DOUBLE_PRECISION=OFF \
        -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
        -DBUILD_UNIT_TESTS=OFF -DINSTALL_LIBS=ON -DBUILD_PYBULLET=OFF
    cmake --build "$folder/build" --target install >/dev/null
}

# Installs and builds what the cross-build needs, then configures FOLDER for it. Installed programs find the Bullet
# built here by their run path.
arm64_configure() {
    arm64_enable_apt
    install_packages arm64
    arm64_register_emulator
    arm64_yaml_cpp
    arm64_bullet
    PKG_CONFIG_PATH=$PWD/$ARM64_DEPS/bullet/lib/pkgconfig:$PWD/$ARM64_DEPS/yaml-cpp \
        configure "$1" -DCMAKE_TOOLCHAIN_FILE=cmake/arm64.cmake -DCMAKE_INSTALL_RPATH="$PWD/$ARM64_DEPS/bullet/lib" "${@:2}"
}
