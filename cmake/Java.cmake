# Java for the JNI host: javac builds the host-side class (org.bogwood.host.GameBridge) and the
# JVM tests' activity, and those tests start a JVM in-process. Both come from one JDK: the one
# JAVA_HOME names, else the one the javac on the PATH belongs to. Without a JDK the JNI host and
# its tests are left out and the game builds as before (the desktop uses its own host).
find_package(Java 11 COMPONENTS Development)
if(Java_FOUND AND NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  # bin/javac, through the alternatives links, lives in the JDK's home
  file(REAL_PATH ${Java_JAVAC_EXECUTABLE} _javac)
  cmake_path(GET _javac PARENT_PATH _jdk_bin)
  cmake_path(GET _jdk_bin PARENT_PATH JAVA_HOME)
  unset(_javac)
  unset(_jdk_bin)
endif()
if(Java_FOUND)
  find_package(JNI COMPONENTS JVM)
endif()

if(Java_FOUND AND JNI_FOUND)
  set(BW_JNI ON)
  include(UseJava)
  set(CMAKE_JAVA_COMPILE_FLAGS -Xlint:all -Werror)
  message(STATUS "JNI host: ${JAVA_HOME} (javac ${Java_VERSION_STRING})")
else()
  set(BW_JNI OFF)
  message(STATUS "JNI host: no JDK found, so no JNI host and no JVM tests")
endif()
