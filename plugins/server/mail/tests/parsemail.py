#!/usr/bin/python3
"""Prints what python's email package reads from a message file, as JSON."""
import base64
import json
import sys
from email import policy
from email.parser import BytesParser

with open(sys.argv[1], "rb") as f:
    msg = BytesParser(policy=policy.default).parse(f)
out = {"from": str(msg["From"]), "to": str(msg["To"]), "replyTo": str(msg["Reply-To"] or ""),
       "subject": str(msg["Subject"]), "type": msg.get_content_type(), "text": "", "attachments": []}
for part in msg.iter_parts():
    if part.get_content_disposition() == "attachment":
        out["attachments"].append({"name": part.get_filename(), "type": part.get_content_type(),
                                   "content": base64.b64encode(part.get_content()
                                                               if isinstance(part.get_content(), bytes)
                                                               else part.get_payload(decode=True)).decode()})
    elif part.get_content_type() == "text/plain":
        out["text"] = part.get_content()
print(json.dumps(out))
