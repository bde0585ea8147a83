package org.json;

import java.util.Iterator;
import java.util.Map;

/** As much of the platform's class as the library uses. */
public final class JSONObject {
  private final Map<String, ?> members;

  public JSONObject(Map<String, ?> members) { this.members = members; }

  public Iterator<String> keys() { return members.keySet().iterator(); }

  public Object opt(String name) { return members.get(name); }
}
