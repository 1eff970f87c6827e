package org.bogwood.host.test;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import org.bogwood.host.GameBridge;

/** A host activity for the JNI host's tests: it records the game's calls and answers as a phone's would. */
public final class TestActivity {
  private static final List<String> calls = new ArrayList<>();
  private static final List<Thread> answering = new ArrayList<>();

  public static synchronized void reset() {
    calls.clear();
    answering.clear();
  }

  /** Every call so far, one a line, "Method(arg|arg|arg)", in UTF-8. */
  public static synchronized byte[] callsUtf8() {
    return String.join("\n", calls).getBytes(StandardCharsets.UTF_8);
  }

  /** Waits for every answer sent so far to be through; false when one is still running. */
  public static boolean joinReplies() throws InterruptedException {
    List<Thread> threads;
    synchronized (TestActivity.class) {
      threads = new ArrayList<>(answering);
    }
    for (Thread t : threads) {
      t.join(30_000);
      if (t.isAlive()) return false;
    }
    return true;
  }

  private static synchronized void record(String method, String... args) {
    calls.add(method + "(" + String.join("|", args) + ")");
  }

  /** Answers from a thread of its own, as a real host does once its page or ad has loaded. */
  private static void answerLater(String object, String method, String value) {
    Thread t = new Thread(() -> GameBridge.sendMessage(object, method, value), "host-answer");
    synchronized (TestActivity.class) {
      answering.add(t);
    }
    t.start();
  }

  public void ShowADOnPlay() {
    record("ShowADOnPlay");
  }

  public void SetEmail(String object, String method, String value) {
    record("SetEmail", object, method, value);
    answerLater(object, method, value);
  }

  /** Answers with a value that is no text: half of a UTF-16 surrogate pair. */
  public void SetBroken(String object, String method) {
    record("SetBroken", object, method);
    answerLater(object, method, "mail\uD83D");
  }

  /** Answers with an object name far over any limit. */
  public void SetHuge(String method, String value) {
    record("SetHuge", method, value);
    answerLater("x".repeat(1 << 20), method, value);
  }

  public void Policy() {
    record("Policy");
    throw new IllegalStateException("no policy page in this build");
  }

  public static void ShowOV() {
    record("ShowOV");
  }
}
