#!/usr/bin/env bash
# Configures (once) and builds one flavour: "release" for playing, "test" for the sanitised test build.
tidebook_build() {
  local root_dir="$1" flavour="$2"
  local build_dir="$root_dir/build/$flavour"
  local build_type=Release sanitize=OFF
  if [ "$flavour" = test ]; then build_type=Debug; sanitize=ON; fi
  export CCACHE_BASEDIR="$root_dir" CCACHE_NOHASHDIR=1
  if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S "$root_dir" -B "$build_dir" -G Ninja \
      -DCMAKE_BUILD_TYPE="$build_type" -DTIDEBOOK_SANITIZE="$sanitize"
  fi
  cmake --build "$build_dir" -j "$(nproc)"
}
