package org.bogwood.host;

/**
 * The host activity's way back into the game. The game calls the activity's public methods by
 * name with zero to three strings; the activity answers, when it has something to say, by naming
 * a scene object, a method the object's components accept from the host, and one string.
 *
 * <p>Any thread may call {@link #sendMessage}: the reply is queued and handed over on the game's
 * main thread at its next frame. Replies to objects that are not there, to methods not opened to
 * the host, or with a field over 4 KiB are dropped by the game.
 */
public final class GameBridge {
  private GameBridge() {}

  /** Bound by the game when it takes on the activity; before that it throws UnsatisfiedLinkError. */
  public static native void sendMessage(String object, String method, String value);
}
