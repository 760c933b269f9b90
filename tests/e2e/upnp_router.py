#!/usr/bin/env python3
"""A home router's UPnP service (an Internet Gateway Device), for the
internet bed: answers the search on its home network, describes itself, and
maps a TCP port as asked, by a DNAT rule in the router's nftables (table inet
home, chain portmap); DeletePortMapping gives it back. Prints one line for
each mapping made and given back.
  upnp_router.py LAN_ADDRESS PUBLIC_ADDRESS   (in the router's namespace)
"""
import http.server
import re
import socket
import struct
import subprocess
import sys
import threading

lan, public = sys.argv[1], sys.argv[2]
HTTP_PORT = 5000
WAN_IP = "urn:schemas-upnp-org:service:WANIPConnection:1"
IGD = "urn:schemas-upnp-org:device:InternetGatewayDevice:1"

DESCRIPTION = f"""<?xml version="1.0"?>
<root xmlns="urn:schemas-upnp-org:device-1-0">
<specVersion><major>1</major><minor>0</minor></specVersion>
<device>
<deviceType>{IGD}</deviceType><friendlyName>bed router</friendlyName>
<UDN>uuid:bed-router-0</UDN>
<deviceList><device>
<deviceType>urn:schemas-upnp-org:device:WANDevice:1</deviceType>
<UDN>uuid:bed-router-1</UDN>
<serviceList><service>
<serviceType>urn:schemas-upnp-org:service:WANCommonInterfaceConfig:1</serviceType>
<serviceId>urn:upnp-org:serviceId:WANCommonIFC1</serviceId>
<controlURL>/ctl/CmnIfCfg</controlURL><eventSubURL>/evt/CmnIfCfg</eventSubURL>
<SCPDURL>/WANCfg.xml</SCPDURL>
</service></serviceList>
<deviceList><device>
<deviceType>urn:schemas-upnp-org:device:WANConnectionDevice:1</deviceType>
<UDN>uuid:bed-router-2</UDN>
<serviceList><service>
<serviceType>{WAN_IP}</serviceType>
<serviceId>urn:upnp-org:serviceId:WANIPConn1</serviceId>
<controlURL>/ctl/IPConn</controlURL><eventSubURL>/evt/IPConn</eventSubURL>
<SCPDURL>/WANIPCn.xml</SCPDURL>
</service></serviceList>
</device></deviceList>
</device></deviceList>
</device>
</root>
"""


def nft(*words):
    subprocess.run(["nft", *words], check=True)


def field(body, name):
    found = re.search(rf"<{name}>([^<]*)</{name}>", body)
    return found.group(1) if found else ""


def answer(action, values):
    inner = "".join(f"<{k}>{v}</{k}>" for k, v in values.items())
    return (f'<?xml version="1.0"?><s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"'
            f' s:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/"><s:Body>'
            f'<u:{action}Response xmlns:u="{WAN_IP}">{inner}</u:{action}Response>'
            f"</s:Body></s:Envelope>")


class Router(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def reply(self, body, kind="text/xml"):
        data = body.encode()
        self.send_response(200)
        self.send_header("Content-Type", f'{kind}; charset="utf-8"')
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        self.reply(DESCRIPTION)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0"))).decode()
        action = self.headers.get("SOAPAction", "").strip('"').split("#")[-1]
        if action == "GetStatusInfo":
            self.reply(answer(action, {"NewConnectionStatus": "Connected",
                                       "NewLastConnectionError": "ERROR_NONE", "NewUptime": "1"}))
        elif action == "GetExternalIPAddress":
            self.reply(answer(action, {"NewExternalIPAddress": public}))
        elif action == "AddPortMapping":
            external, internal = field(body, "NewExternalPort"), field(body, "NewInternalPort")
            client = field(body, "NewInternalClient")
            nft("add", "rule", "inet", "home", "portmap", "iifname", "wan0", "tcp", "dport",
                external, "dnat", "ip", "to", f"{client}:{internal}")
            print(f"mapped {public}:{external} to {client}:{internal}", flush=True)
            self.reply(answer(action, {}))
        elif action == "DeletePortMapping":
            nft("flush", "chain", "inet", "home", "portmap")
            print(f"given back {field(body, 'NewExternalPort')}", flush=True)
            self.reply(answer(action, {}))
        else:
            self.reply(answer(action, {}))


server = http.server.ThreadingHTTPServer((lan, HTTP_PORT), Router)
threading.Thread(target=server.serve_forever, daemon=True).start()

ssdp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM, socket.IPPROTO_UDP)
ssdp.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
ssdp.bind(("", 1900))
ssdp.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP,
                struct.pack("4s4s", socket.inet_aton("239.255.255.250"), socket.inet_aton(lan)))
while True:
    search, sender = ssdp.recvfrom(2048)
    text = search.decode(errors="replace")
    if not text.startswith("M-SEARCH"):
        continue
    wanted = re.search(r"(?im)^ST:\s*(\S+)", text)
    st = wanted.group(1) if wanted else IGD
    if st not in (IGD, WAN_IP, "upnp:rootdevice", "ssdp:all") and "WAN" not in st:
        continue
    ssdp.sendto((f"HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\nST: {st}\r\n"
                 f"USN: uuid:bed-router-0::{st}\r\nEXT:\r\nSERVER: Linux UPnP/1.0 bed/1\r\n"
                 f"LOCATION: http://{lan}:{HTTP_PORT}/rootDesc.xml\r\n\r\n").encode(), sender)
